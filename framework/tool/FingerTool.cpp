#include "framework/tool/FingerTool.h"

#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/RaycastResult.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/MyDebuger.h"

namespace BrimelFrame::Tool {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

engine::Touch FingerTool::oldTouch1;
engine::Touch FingerTool::oldTouch2;

namespace {

engine::PointerEventData EventAt(Vector2 position) {
  engine::PointerEventData data;
  data.position = position;
  return data;
}

// The given camera, else the main one; an error naming the operation when there is neither.
engine::Ref<engine::Camera> CameraOrMain(const engine::Ref<engine::Camera>& camera, const char* operation) {
  engine::Ref<engine::Camera> chosen = camera ? camera : engine::Camera::main();
  if (!chosen) MyDebuger::LogError(std::string("FingerTool.") + operation + ": no camera");
  return chosen;
}

}  // namespace

bool FingerTool::IsPointerOverSceneObject(Vector2 mousePosition) {
  const engine::Ref<engine::EventSystem> system = engine::EventSystem::current();
  if (!system) return false;
  std::vector<engine::RaycastResult> results;
  system->RaycastAll(EventAt(mousePosition), results);
  return !results.empty();
}

bool FingerTool::IsPointerOverUIObject() {
  if (!engine::EventSystem::current()) return false;
  return IsPointerOverSceneObject(Input::mousePosition());
}

bool FingerTool::IsPointerOverUIObject(const engine::Ref<engine::Canvas>& canvas, Vector2 screenPosition) {
  if (!engine::EventSystem::current()) return false;
  const engine::Ref<engine::GraphicRaycaster> raycaster = canvas->GetComponent<engine::GraphicRaycaster>();
  if (!raycaster) return false;
  std::vector<engine::RaycastResult> results;
  raycaster->Raycast(EventAt(screenPosition), results);
  return !results.empty();
}

Vector3 FingerTool::WorldPosToScreen(Vector3 worldpos, const engine::Ref<engine::RectTransform>& parentrect,
                                     const engine::Ref<engine::Camera>& uiCamera, const engine::Ref<engine::Camera>& camera) {
  const engine::Ref<engine::Camera> cam = CameraOrMain(camera, "WorldPosToScreen");
  if (!cam) return Vector3::Zero();
  const Vector3 screen = cam->WorldToScreenPoint(worldpos);
  Vector2 local;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentrect, screen, uiCamera.Get(), local);
  return {local.x, local.y, 0};
}

Vector3 FingerTool::GetMouseWorldPos(float zpos, const engine::Ref<engine::Camera>& camera) {
  const engine::Ref<engine::Camera> cam = CameraOrMain(camera, "GetMouseWorldPos");
  if (!cam) return Vector3::Zero();
  const Vector3 pointer = Input::mousePosition();
  return cam->ScreenToWorldPoint({pointer.x, pointer.y, zpos});
}

bool FingerTool::MousePosInScreen() {
  const Vector3 pointer = Input::mousePosition();
  return pointer.x < static_cast<float>(engine::Screen::width()) && pointer.y < static_cast<float>(engine::Screen::height());
}

float FingerTool::UpdateGetFingerScaler(float mutiple) {
  if (Input::touchCount() != 2) return 0;
  const engine::Touch first = Input::GetTouch(0);
  const engine::Touch second = Input::GetTouch(1);
  if (second.phase == engine::TouchPhase::Began) {
    oldTouch1 = first;
    oldTouch2 = second;
    return 0;
  }
  const float oldDistance = Vector2::Distance(oldTouch1.position, oldTouch2.position);
  const float newDistance = Vector2::Distance(first.position, second.position);
  oldTouch1 = first;
  oldTouch2 = second;
  return (newDistance - oldDistance) / mutiple;
}

}  // namespace BrimelFrame::Tool
