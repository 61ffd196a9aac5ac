// The culling group: visibility against the target camera's view volume and distance bands from
// the reference point, computed in the render phase, with events on transitions only; the sphere
// array read in place; dispose stopping everything.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/BoundingSphere.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::BoundingSphere;
using engine::Camera;
using engine::CullingGroup;
using engine::CullingGroupEvent;
using engine::Ref;
using engine::Vector3;

class CullingGroupTest : public testing::Test {
 protected:
  void SetUp() override {
    auto object = engine::SceneObject::Create("Main Camera");
    object->SetTag(Camera::kMainCameraTag);
    camera = object->AddComponent<Camera>();  // at the origin, looking along +z

    spheres = std::make_shared<BoundingSphere[]>(4);
    spheres[0] = BoundingSphere({0, 0, 10}, 1);   // ahead, 9 from the camera: band 1
    spheres[1] = BoundingSphere({0, 0, 3}, 1);    // ahead, 2 away: band 0
    spheres[2] = BoundingSphere({0, 0, -10}, 1);  // behind: invisible, band 1
    spheres[3] = BoundingSphere({0, 0, 40}, 1);   // not counted

    group = CullingGroup::Create();
    group->targetCamera = camera;
    group->SetBoundingDistances({15, 5});  // sorted to 5, 15
    group->SetDistanceReferencePoint(camera->transform());
    group->SetBoundingSpheres(spheres, 4);
    group->SetBoundingSphereCount(3);
    group->onStateChanged = [this](const CullingGroupEvent& e) { events.push_back(e); };
  }

  vostre::test::TestWorld t;
  Ref<Camera> camera;
  std::shared_ptr<BoundingSphere[]> spheres;
  std::shared_ptr<CullingGroup> group;
  std::vector<CullingGroupEvent> events;
};

TEST_F(CullingGroupTest, TheRenderPhaseComputesStatesAndRaisesOnlyTransitions) {
  EXPECT_EQ(group->BoundingDistances(), (std::vector<float>{5, 15}));
  t.Step();
  // A new sphere counts as invisible in band 0 before the first computation.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].index, 0);
  EXPECT_TRUE(events[0].hasBecomeVisible);
  EXPECT_TRUE(events[0].isVisible);
  EXPECT_FALSE(events[0].wasVisible);
  EXPECT_EQ(events[0].currentDistance, 1);
  EXPECT_EQ(events[0].previousDistance, 0);
  EXPECT_EQ(events[1].index, 1);
  EXPECT_TRUE(events[1].hasBecomeVisible);
  EXPECT_EQ(events[1].currentDistance, 0);
  // Sphere 2 stays invisible but moves to band 1: a band change alone is an event too.
  EXPECT_EQ(events[2].index, 2);
  EXPECT_FALSE(events[2].isVisible);
  EXPECT_FALSE(events[2].hasBecomeVisible || events[2].hasBecomeInvisible);
  EXPECT_EQ(events[2].currentDistance, 1);
  EXPECT_TRUE(group->IsVisible(0));
  EXPECT_FALSE(group->IsVisible(2));
  EXPECT_EQ(group->GetDistance(2), 1);

  events.clear();
  t.Step();
  EXPECT_TRUE(events.empty()) << "nothing changed";
}

TEST_F(CullingGroupTest, SpheresAreReadInPlaceAndBandsFollowTheReference) {
  t.Step();
  events.clear();
  spheres[0].position = Vector3(0, 0, -20);  // the caller's array, no hand-over needed
  spheres[1].position = Vector3(0, 0, 30);   // band 2 beyond the last distance
  t.Step();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].hasBecomeInvisible);
  EXPECT_EQ(events[0].currentDistance, 2);
  EXPECT_EQ(events[1].index, 1);
  EXPECT_TRUE(events[1].isVisible);
  EXPECT_FALSE(events[1].hasBecomeVisible);
  EXPECT_EQ(events[1].previousDistance, 0);
  EXPECT_EQ(events[1].currentDistance, 2);

  events.clear();
  camera->transform()->SetPosition({0, 0, 25});  // the reference moves with the camera
  t.Step();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].index, 1);
  EXPECT_EQ(events[0].currentDistance, 0);
  EXPECT_EQ(events[1].index, 2);
  EXPECT_EQ(events[1].currentDistance, 2);
  EXPECT_TRUE(group->IsVisible(1));
}

TEST_F(CullingGroupTest, WithoutACameraNothingIsVisibleAndTheCountIsClampedToTheArray) {
  camera->sceneObject()->SetActive(false);
  camera = Ref<Camera>();
  group->targetCamera = Ref<Camera>();
  group->SetBoundingSphereCount(10);
  EXPECT_EQ(group->BoundingSphereCount(), 4);
  group->Update();
  for (int32_t i = 0; i < 4; ++i) EXPECT_FALSE(group->IsVisible(i));
  EXPECT_FALSE(group->IsVisible(9));
  EXPECT_EQ(group->GetDistance(-1), 0);
}

TEST_F(CullingGroupTest, DisposeStopsEventsAndMayBeRepeated) {
  group->Dispose();
  group->Dispose();
  EXPECT_TRUE(group->IsDisposed());
  t.Step();
  group->InjectEvent(CullingGroupEvent{});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(group->BoundingSphereCount(), 0);
}

TEST_F(CullingGroupTest, ACallbackMayShrinkTheGroupAndInjectedEventsReachIt) {
  group->onStateChanged = [this](const CullingGroupEvent& e) {
    events.push_back(e);
    group->SetBoundingSphereCount(1);
  };
  t.Step();
  ASSERT_EQ(events.size(), 1u) << "the count is read again after each callback";
  CullingGroupEvent stale;
  stale.index = 7;
  group->InjectEvent(stale);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].index, 7);
}

}  // namespace
