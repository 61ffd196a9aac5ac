#pragma once
// What an area effect offers the rules: the objects in range and the members of a list inside it.
// The selection is generic in the component type; it works on components underneath and keeps the
// type through the Attack wrapper.

#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace BrimelFrame {

class IAoeGetter {
 public:
  virtual ~IAoeGetter() = default;

  virtual std::vector<engine::Ref<engine::SceneObject>> GetInRangeGos(float range) = 0;
  virtual std::vector<engine::Ref<engine::Component>> AttackComponents(
      const std::vector<engine::Ref<engine::Component>>& alllist) = 0;

  // The members of alllist inside the effect, in their order.
  template <class T>
  std::vector<engine::Ref<T>> Attack(const std::vector<engine::Ref<T>>& alllist) {
    static_assert(std::is_base_of_v<engine::Component, T>, "an area effect selects components");
    const std::vector<engine::Ref<engine::Component>> all(alllist.begin(), alllist.end());
    std::vector<engine::Ref<T>> kept;
    for (const engine::Ref<engine::Component>& member : AttackComponents(all)) {
      kept.push_back(member.template Cast<T>());
    }
    return kept;
  }
};

}  // namespace BrimelFrame
