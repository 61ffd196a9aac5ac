/*
 * Drives the camera's speed-line effect through a world where the template arrives frames after it
 * is asked for, so that starts, ends and a destroy can fall inside the load. The tests call the
 * start and end handlers directly, step the world until the component reports that creation is
 * over, then look at the one child under the camera and at the template's reference and pool
 * counts. The template setup and the camera must exist before the first start, because a start
 * asks for the load at once.
 */
#include <gtest/gtest.h>

#include "assets/FolderConfigAssets.h"
#include "battle/camera/CameraHeightAspect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "tests/assets/abframe/ObjectManagerFixture.h"
#include "tests/fixtures/MathPrinters.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kLineSp = "Assets/Prefabs/Effect/LineSp.prefab";

// The bundle loads a frame after it is asked for, so a start finds the template still loading.
class SpeedLinesTest : public vostre::test::ObjectManagerFixture {
 protected:
  void AddTemplates() override { Template(kLineSp); }

  void SetUp() override {
    // The base set-up goes first, since it prepares the world and the templates that the camera's
    // component loads from.
    ObjectManagerFixture::SetUp();
    camera = SceneObject::Create("Main Camera");
    // The camera stands away from the origin, so an object placed by world instead of local
    // position would fail the offset check.
    camera->transform()->SetPosition({3, 4, 5});
    aspect = camera->AddComponent<CameraHeightAspect>();
  }

  Ref<SceneObject> Line() const {
    // Gives an empty reference unless there is exactly one child, so a duplicate reads as no line
    // at all.
    return camera->transform()->childCount() == 1 ? camera->transform()->GetChild(0)->sceneObject() : Ref<SceneObject>();
  }

  Ref<SceneObject> camera;
  Ref<CameraHeightAspect> aspect;
};

TEST_F(SpeedLinesTest, TwoStartsWhileTheTemplateLoadsMakeOneObjectInFrontOfTheCamera) {
  aspect->OnMapAddSpeed();
  aspect->OnMapAddSpeed();
  EXPECT_TRUE(aspect->IsCreatingLine());
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return !aspect->IsCreatingLine(); }));
  // The extra steps give a second instance from the second start time to turn up before the
  // children are counted.
  world.Step(3);
  ASSERT_EQ(camera->transform()->childCount(), 1);
  const Ref<SceneObject> line = Line();
  EXPECT_EQ(line, aspect->m_lineSp);
  EXPECT_TRUE(line->activeSelf());
  EXPECT_EQ(line->transform()->localPosition(), Vector3(0, 8.9f, 25.2f));
  // Rotations are compared by the angle between them, so rounding in the quaternion's components
  // does not matter.
  EXPECT_TRUE(engine::Quaternion::Angle(line->transform()->localRotation(), engine::Quaternion::Euler(-145, 0, 0)) <
              1e-3f);
  EXPECT_EQ(Refs(kLineSp), 1);

  aspect->OnMapAddSpeedOver();
  EXPECT_FALSE(line->activeSelf());
  aspect->OnMapAddSpeed();
  EXPECT_TRUE(line->activeSelf());
  EXPECT_EQ(camera->transform()->childCount(), 1);
}

TEST_F(SpeedLinesTest, AnEndWhileTheTemplateLoadsLeavesTheLinesHidden) {
  aspect->OnMapAddSpeed();
  // The end comes before there is an object to hide, so the component has to remember it until the
  // load finishes.
  aspect->OnMapAddSpeedOver();
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return !aspect->IsCreatingLine(); }));
  ASSERT_TRUE(aspect->m_lineSp);
  EXPECT_FALSE(aspect->m_lineSp->activeSelf());
  aspect->OnMapAddSpeed();
  EXPECT_TRUE(aspect->m_lineSp->activeSelf());
}

TEST_F(SpeedLinesTest, ACameraGoneWhileTheTemplateLoadsGivesTheInstanceBack) {
  // The longer wait keeps the load open past the destroy, and the ten steps below outlast it.
  Mode().waitFrames = 5;
  aspect->OnMapAddSpeed();
  engine::Object::Destroy(camera);
  world.Step(10);
  EXPECT_EQ(Pooled(kLineSp), 1u);
  EXPECT_EQ(Refs(kLineSp), 0);
}

TEST_F(SpeedLinesTest, AMissingTemplateIsLoggedAndAnEndFindsNothingToHide) {
  BrimelFrame::ABFrame::ContentFolderSettings folders;
  folders.TemplateRoot = "Assets/Missing/";
  // Only the root changes, so the path asked for becomes "Assets/Missing/" plus
  // "Effect/LineSp.prefab", as the log shows.
  FolderConfigAssets::UseSettings(folders);
  aspect->OnMapAddSpeed();
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return !aspect->IsCreatingLine(); }));
  EXPECT_FALSE(aspect->m_lineSp);
  EXPECT_TRUE(Errored("CameraHeightAspect: no speed-line object from Assets/Missing/Effect/LineSp.prefab"));
  aspect->OnMapAddSpeedOver();
}

}  // namespace
