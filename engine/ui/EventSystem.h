#pragma once
// The scene's event system: the current one (the first enabled, or the one made current) answers
// ray casts over every enabled graphic ray caster. There may be none (current() is empty).
//
// RaycastAll orders the hits topmost first: by the ray casters' sort-order and render-order
// priorities (overlay canvases above camera ones, a higher sorting order above, a later drawn
// canvas above), by camera depth (higher above), by sorting order, by the canvas's distance from its camera (nearer on top); the
// hits of one ray caster stay together, by depth (later in the hierarchy on top).

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/RaycastResult.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class EventSystem : public Behaviour {
 public:
  // Pixels a pressed pointer moves before a drag begins.
  int32_t pixelDragThreshold = 10;

  static Ref<EventSystem> current();
  // Makes an enabled event system the current one.
  static void SetCurrent(const Ref<EventSystem>& system);

  // Replaces results with every hit at eventData.position, topmost first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
