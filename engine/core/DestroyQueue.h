#pragma once
// The deferred destroys of one world: `Object::Destroy` queues an object while a world lives, and
// the world's destroy phase destroys the queued objects, also those queued while it runs.

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Object;

class DestroyQueue {
 public:
  DestroyQueue() = default;
  DestroyQueue(const DestroyQueue&) = delete;
  DestroyQueue& operator=(const DestroyQueue&) = delete;

  // Once per object until it is destroyed; an object already being destroyed is left alone.
  void Queue(Object& object);
  void RunDestroys();
  // Forgets what is queued (the world's end destroys everything itself).
  void Clear();

 private:
  std::vector<Ref<Object>> pending_;
  std::vector<Ref<Object>> batch_;
};

}  // namespace engine
