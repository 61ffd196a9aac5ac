// Components driven by pointer events and scripted input.

#include <gtest/gtest.h>

#include "engine/events/EventDelivery.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"
#include "ui/components/DrugBossMod.h"

namespace {

using engine::Input;
using engine::PointerEventData;
using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

// A pointer is moved by script, one frame per move, while press and release events go straight to
// the handle that carries the DrugBossMod. The model it turns is a separate object, joined to it
// through modPos. The tests read the model's local rotation after each move, so the pointer must
// be placed before the press to give the drag its starting x.
class PointerComponents : public ::testing::Test {
 protected:
  void Pointer(float x) {
    Input::Script().SetMousePosition(Vector2(x, 300));
    t.Step();
  }
  // The angle has no sign, so this tells whether the model turned but not which way.
  float Yaw() const { return Quaternion::Angle(Quaternion::Identity(), model->localRotation()); }

  vostre::test::TestWorld t;
  Ref<SceneObject> handle = SceneObject::Create("Handle");
  Ref<engine::Transform> model = SceneObject::Create("Model")->transform();
  Ref<Vostrelin::DrugBossMod> turner = handle->AddComponent<Vostrelin::DrugBossMod>();
  PointerEventData event;
};

TEST_F(PointerComponents, DrugBossModTurnsTheModelByThePointersMoveWhileDown) {
  // The model needs a child here, because the component does not turn a model without children.
  SceneObject::Create("Body")->transform()->SetParent(model, false);
  turner->modPos = model;
  Pointer(100);
  engine::EventDelivery::PointerDown(handle, event);
  EXPECT_EQ(turner->pointerX, 100);
  Pointer(104);  // 4 pixels right: -20 degrees about y
  EXPECT_NEAR(Quaternion::Angle(model->localRotation(), Quaternion::Euler(0, -20, 0)), 0, 0.01f);
  // The pointer rests for a frame and the angle stays. The turn follows the move since the last
  // frame, not the distance from the press, which would add another -20 degrees.
  Pointer(104);
  EXPECT_NEAR(Quaternion::Angle(model->localRotation(), Quaternion::Euler(0, -20, 0)), 0, 0.01f);
  engine::EventDelivery::PointerUp(handle, event);
  // A move of 46 pixels after the release must not turn the model.
  Pointer(150);
  EXPECT_NEAR(Quaternion::Angle(model->localRotation(), Quaternion::Euler(0, -20, 0)), 0, 0.01f);
}

TEST_F(PointerComponents, DrugBossModLeavesAModelWithoutChildrenAlone) {
  turner->modPos = model;
  Pointer(100);
  engine::EventDelivery::PointerDown(handle, event);
  // With a child this 40 pixel move would turn the model by -200 degrees, which would read as 160
  // here.
  Pointer(140);
  EXPECT_EQ(Yaw(), 0);
}

}  // namespace
