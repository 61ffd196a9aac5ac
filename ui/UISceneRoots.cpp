/*
 * Builds a fixed set of scene objects in one call: two canvases, an event system and two cameras
 * under a common parent.
 */
#include "ui/UISceneRoots.h"

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace BrimelFrame::UI {

engine::Ref<engine::SceneObject> UISceneRoots::Create() {
  engine::Ref<engine::SceneObject> first;
  for (const char* name : {"Canvas", "SecondCanvas"}) {
    auto canvas = engine::SceneObject::CreateUI(name);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    // Only the first pass finds the handle empty, so the order of the names decides which canvas
    // is returned.
    if (!first) first = canvas;
  }
  engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  auto cameras = engine::SceneObject::Create("Cameras");
  for (const char* name : {"CameraUI", "Main Camera"}) {
    auto camera = engine::SceneObject::Create(name);
    camera->transform()->SetParent(cameras->transform(), false);
    camera->AddComponent<engine::Camera>();
  }
  return first;
}

}  // namespace BrimelFrame::UI
