#pragma once
// The battle widgets over the real instance pool (templates served from memory, each first load
// taking a frame) in a scene laid out as the battle scene holds it: "Canvas" is a camera canvas of
// the UI camera "Cameras/CameraUI" (with a scaler of reference 1080 x 1920), "SecondCanvas" holds
// "DamageParent" and "TipParent", and the main camera looks at the battle at the world origin. Both
// cameras are orthographic and fill the 1080 x 1920 screen with world units, so a battle point
// (x, y, 0) lands on the canvas at the local point (x, y); the UI camera stands far to the side and
// sees none of the battle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ui/BattleUiFolders.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/assets/abframe/ObjectManagerFixture.h"

namespace vostre::test {

class BattleUiFixture : public ObjectManagerFixture {
 protected:
  void SetUp() override {
    ObjectManagerFixture::SetUp();
    BuildScene();
  }

  void AddTemplates() override {}

  static std::string DamagePath(const std::string& name) {
    return Vostrelin::BattleUiFolders::TemplatePath(Vostrelin::BattleUiFolders::Current().DamageNumbers, name);
  }

  void BuildScene() {
    auto cameras = engine::SceneObject::Create("Cameras");
    uiCamera = MakeCamera("CameraUI", cameras, {kUiCameraX, 0, -10});
    mainCamera = MakeCamera("Main Camera", cameras, {0, 0, -10});
    mainCamera->sceneObject()->SetTag(engine::Camera::kMainCameraTag);

    auto canvasObject = engine::SceneObject::CreateUI("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = uiCamera;
    scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    auto second = engine::SceneObject::CreateUI("SecondCanvas");
    second->AddComponent<engine::Canvas>();
    for (const char* name : {"DamageParent", "TipParent"}) {
      engine::SceneObject::CreateUI(name)->transform()->SetParent(second->transform(), false);
    }
    damageParent = engine::SceneObject::Find("SecondCanvas/DamageParent");
    engine::Canvas::ForceUpdateCanvases();
  }

  static constexpr float kUiCameraX = 10000;

  static engine::Ref<engine::Camera> MakeCamera(const std::string& name, const engine::Ref<engine::SceneObject>& parent,
                                                engine::Vector3 position) {
    auto object = engine::SceneObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    object->transform()->SetPosition(position);
    auto camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 960;
    return camera;
  }

  // A battle object at a world point.
  static engine::Ref<engine::SceneObject> Target(float x = 100, float y = 200) {
    auto target = engine::SceneObject::Create("Enemy");
    target->transform()->SetPosition({x, y, 0});
    return target;
  }

  // Loads the template and leaves count instances in its pool, so that the next ones come at once.
  void Prepool(const std::string& path, int count) {
    std::vector<engine::Ref<engine::SceneObject>> made;
    for (int i = 0; i < count; ++i) made.push_back(Make(path, false, false));
    for (const auto& instance : made) Pool().ReleaseObject(instance, -1, false, false);
  }

  // The active children of an object, in sibling order.
  static std::vector<engine::Ref<engine::SceneObject>> Shown(const engine::Ref<engine::SceneObject>& parent) {
    std::vector<engine::Ref<engine::SceneObject>> shown;
    for (int32_t i = 0; i < parent->transform()->childCount(); ++i) {
      auto child = parent->transform()->GetChild(i)->sceneObject();
      if (child->activeSelf()) shown.push_back(child);
    }
    return shown;
  }

  engine::Ref<engine::Camera> uiCamera;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::CanvasScaler> scaler;
  engine::Ref<engine::SceneObject> damageParent;
};

}  // namespace vostre::test
