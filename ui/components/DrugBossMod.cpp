/*
 * Measures the drag from frame to frame, so pointerX is renewed after each turn: at speed 5, a
 * move of 4 to the right turns the model by -20 degrees.
 */
#include "ui/components/DrugBossMod.h"

#include "engine/input/Input.h"

namespace Vostrelin {

void DrugBossMod::OnPointerDown(engine::PointerEventData&) {
  isPointerDown = true;
  pointerX = engine::Input::mousePosition().x;
}

void DrugBossMod::OnPointerUp(engine::PointerEventData&) { isPointerDown = false; }

void DrugBossMod::Update() {
  if (!isPointerDown || !modPos || modPos->childCount() == 0) return;
  const float x = engine::Input::mousePosition().x;
  modPos->Rotate(engine::Vector3(0, -(x - pointerX) * static_cast<float>(speed), 0), engine::Space::Self);
  pointerX = x;
}

}  // namespace Vostrelin
