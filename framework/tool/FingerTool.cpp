/*
 * Reads the engine's current input on each call and converts or measures it. Only the pinch
 * measure has memory: two static touches hold the previous reading, shared by all callers, so a
 * second call in the same frame would compare that frame with itself.
 */
#include "framework/tool/FingerTool.h"

#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "framework/MyDebuger.h"

namespace BrimelFrame::Tool {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

engine::Touch FingerTool::oldTouch1;
engine::Touch FingerTool::oldTouch2;

Vector3 FingerTool::GetMouseWorldPos(float zpos, const engine::Ref<engine::Camera>& camera) {
  const engine::Ref<engine::Camera> cam = camera ? camera : engine::Camera::main();
  if (!cam) {
    MyDebuger::LogError("FingerTool.GetMouseWorldPos: no camera");
    return Vector3::Zero();
  }
  const Vector3 pointer = Input::mousePosition();
  return cam->ScreenToWorldPoint({pointer.x, pointer.y, zpos});
}

bool FingerTool::MousePosInScreen() {
  const Vector3 pointer = Input::mousePosition();
  return pointer.x < static_cast<float>(engine::Screen::width()) && pointer.y < static_cast<float>(engine::Screen::height());
}

float FingerTool::UpdateGetFingerScaler(float mutiple) {
  // Any other touch count leaves the stored touches alone; the next second finger to begin
  // replaces them.
  if (Input::touchCount() != 2) return 0;
  const engine::Touch first = Input::GetTouch(0);
  const engine::Touch second = Input::GetTouch(1);
  if (second.phase == engine::TouchPhase::Began) {
    oldTouch1 = first;
    oldTouch2 = second;
    return 0;
  }
  // The old distance must be taken before the stored touches are overwritten. Fingers going from
  // 200 to 250 pixels apart with mutiple 100 give 0.5.
  const float oldDistance = Vector2::Distance(oldTouch1.position, oldTouch2.position);
  const float newDistance = Vector2::Distance(first.position, second.position);
  oldTouch1 = first;
  oldTouch2 = second;
  return (newDistance - oldDistance) / mutiple;
}

}  // namespace BrimelFrame::Tool
