/*
 * Exercises a single fading ghost copy in a test world: its colour over time, its recycle
 * callbacks and the shared parent it hangs under, plus the outline effect's camera lookup. Copy
 * builds an item ready to fade, StartEffect begins the fade and stepping the world moves it on. An
 * item that has finished reaches the fixture's recycled list through its callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/effects/GhostItem.h"
#include "battle/effects/PostEffectCamera.h"
#include "engine/assets/Material.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;

class GhostItemTest : public ::testing::Test {
 protected:
  Ref<GhostItem> Copy() {
    Ref<GhostItem> item = SceneObject::Create("CanYing")->AddComponent<GhostItem>();
    item->AddMeshCompontent();
    item->meshRenderer->SetMaterial(Ref<engine::Material>(std::make_shared<engine::Material>("Ghost", "Unlit")));
    item->AddOnRecycle(GhostItem::OnRecycle(&recycled, [this](const Ref<GhostItem>& done) { recycled.push_back(done); }));
    return item;
  }

  vostre::test::TestWorld t;
  std::vector<Ref<GhostItem>> recycled;
};

TEST_F(GhostItemTest, FadesToTransparentOverItsDurationThenHidesAndRecycles) {
  Ref<GhostItem> item = Copy();
  item->StartEffect(0.25f, 0.5f, {1, 2, 3}, engine::Quaternion::Identity());
  EXPECT_EQ(item->transform()->position(), engine::Vector3(1, 2, 3));
  // Half of the 0.25 s has passed, so the starting alpha of 0.5 is down to 0.5 x (1 - 0.125 /
  // 0.25) = 0.25.
  t.Step(1, 0.125f);
  EXPECT_EQ(item->meshRenderer->material()->GetColor("_Color"), Color(1, 1, 1, 0.25f));
  EXPECT_TRUE(recycled.empty());
  t.Step(1, 0.125f);
  EXPECT_EQ(item->meshRenderer->material()->GetColor("_Color"), Color(1, 1, 1, 0));
  EXPECT_FALSE(item->sceneObject()->activeSelf());
  ASSERT_EQ(recycled.size(), 1u);
  EXPECT_TRUE(recycled.front() == item);
}

TEST_F(GhostItemTest, RecycleCallbacksCanBeRemovedAndCleared) {
  Ref<GhostItem> item = Copy();
  int other = 0;
  const GhostItem::OnRecycle counter(&other, [&other](const Ref<GhostItem>&) { ++other; });
  item->AddOnRecycle(counter);
  item->RemoveOnRecycle(counter);
  item->StartEffect(0, 1, {}, engine::Quaternion::Identity());  // no length: ends on the next frame
  t.Step();
  EXPECT_EQ(other, 0);
  EXPECT_EQ(recycled.size(), 1u);
  // Clearing takes the fixture's own callback away as well, so the second run ends without a new
  // entry and the list keeps the one from the first run.
  item->ClearOnRecycle();
  item->StartEffect(0, 1, {}, engine::Quaternion::Identity());
  t.Step();
  EXPECT_EQ(recycled.size(), 1u);
}

TEST_F(GhostItemTest, TheSharedParentIsMadeAgainWhenItWasDestroyed) {
  Ref<GhostItem> first = Copy();
  first->StartEffect(1, 1, {}, engine::Quaternion::Identity());
  // Kept past the parent's destruction: both parents carry the same name, so only comparing with
  // this handle tells the new one from the old.
  const Ref<engine::Transform> parent = first->transform()->parent();
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->GetName(), GhostItem::kParentName);
  engine::Object::DestroyImmediate(parent->sceneObject());
  Ref<GhostItem> second = Copy();
  second->StartEffect(1, 1, {}, engine::Quaternion::Identity());
  ASSERT_TRUE(second->transform()->parent());
  EXPECT_FALSE(second->transform()->parent() == parent);
  EXPECT_EQ(second->transform()->parent()->GetName(), GhostItem::kParentName);
}

TEST_F(GhostItemTest, TheOutlinesMainCameraIsFoundOnFirstUse) {
  Ref<PostEffectCamera> effect = SceneObject::Create("Outline")->AddComponent<PostEffectCamera>();
  // A lookup that finds nothing gives null and must not be remembered, because the same effect has
  // to find the camera tagged below.
  EXPECT_FALSE(effect->MainCamera());
  Ref<SceneObject> main = SceneObject::Create("Main Camera");
  main->SetTag(engine::Camera::kMainCameraTag);
  Ref<engine::Camera> camera = main->AddComponent<engine::Camera>();
  EXPECT_TRUE(effect->MainCamera() == camera);
}

}  // namespace
