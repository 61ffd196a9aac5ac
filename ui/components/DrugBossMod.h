#pragma once
// Turns a model with the finger: while the pointer that went down on this element stays down, each
// frame turns modPos about its own y axis by -(pointer x moved since the last frame) * speed
// degrees. Nothing turns while modPos has no children.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Vostrelin {

class DrugBossMod : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  bool isPointerDown = false;
  int32_t speed = 5;
  engine::Ref<engine::Transform> modPos;
  float pointerX = 0;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Update() override;
};

}  // namespace Vostrelin
