#pragma once
// A battle main camera as the battle scene holds it: orthographic, size 30, tilted 49 degrees,
// tagged as the main camera, with the follow component and (unless told) the finger control, and
// one frame stepped so that both have started. The screen is 1000 x 500 pixels.

#include <gtest/gtest.h>

#include "battle/camera/CameraSlide.h"
#include "battle/camera/MainCamera.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace vostre::test {

class CameraFixture {
 public:
  static constexpr float kStartTilt = 49;

  explicit CameraFixture(engine::Vector3 start = {0, 40, 0}, bool withSlide = true) {
    MyDebuger::InitLogger();
    engine::Screen::SetSize(1000, 500);
    object = engine::SceneObject::Create("Main Camera");
    object->SetTag(engine::Camera::kMainCameraTag);
    object->transform()->SetPosition(start);
    object->transform()->SetRotation(engine::Quaternion::Euler(kStartTilt, 0, 0));
    camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 30;
    follow = object->AddComponent<MainCamera>();
    if (withSlide) slide = object->AddComponent<CameraSlide>();
    target = engine::SceneObject::Create("Player")->transform();
    t.Step();
  }

  engine::Vector3 Position() const { return object->transform()->position(); }
  float Tilt() const { return object->transform()->localEulerAngles().x; }
  float Size() const { return camera->orthographicSize; }

  TestWorld t;
  engine::Ref<engine::SceneObject> object;
  engine::Ref<engine::Camera> camera;
  engine::Ref<MainCamera> follow;
  engine::Ref<CameraSlide> slide;
  engine::Ref<engine::Transform> target;
};

}  // namespace vostre::test
