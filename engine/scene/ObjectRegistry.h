#pragma once
// Every scene object of a world in creation order; the finds scan it. It owns the objects until
// they are destroyed.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class ObjectRegistry {
 public:
  void Add(std::shared_ptr<SceneObject> object);
  // Gives up ownership of a destroyed object.
  std::shared_ptr<SceneObject> Remove(SceneObject& object);

  // Visits live objects in creation order until visit returns true.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const auto& object : objects_) {
      if (object && visit(*object)) return;
    }
  }
  std::vector<std::shared_ptr<SceneObject>> Snapshot() const;
  std::size_t size() const { return objects_.size() - holes_; }

 private:
  void Compact();

  std::vector<std::shared_ptr<SceneObject>> objects_;
  std::size_t holes_ = 0;
};

}  // namespace engine
