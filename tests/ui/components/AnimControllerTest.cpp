// Idle triggers and eye blinks of a UI character model on the manual clock, with scripted draws.

#include "ui/components/AnimController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/ScriptedRandom.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Material;
using engine::Ref;
using engine::SceneObject;
using engine::Texture;
using Vostrelin::UI::AnimController;

// The tests run an AnimController on a manual clock and read what it leaves behind: the animator's
// triggers, the textures on the eye renderer's own materials, and the log of random draws. The
// model starts inactive, so a test can set twoStates and queue its draws before SetActive(true)
// fires the first idles. Blinking starts separately, with UpdateSkinInfo. The scripted source
// replaces the process-wide Random for the life of the fixture, so the destructor has to put the
// former one back.
class AnimControllerTest : public ::testing::Test {
 protected:
  // The member order matters here: draws is declared before previous, so the scripted source
  // already exists when it is handed over as the shared one.
  AnimControllerTest() : previous(support::lang::Random::SetShared(draws)) {
    model->SetActive(false);
    animator = model->AddComponent<engine::Animator>();
    eye = model->AddComponent<engine::SkinnedMeshRenderer>();
    eye->sharedMaterials = {Ref<Material>(std::make_shared<Material>("Eye")),
                            Ref<Material>(std::make_shared<Material>("Face"))};
    controller = model->AddComponent<AnimController>();
    controller->ani = animator;
    controller->blinkEye = eye;
    controller->blink1 = blink1;
    controller->blink2 = blink2;
    controller->blink3 = blink3;
  }
  ~AnimControllerTest() override { support::lang::Random::SetShared(previous); }

  // Steps of 10 ms up to the time given (seconds since the test began).
  void RunTo(float seconds) {
    // The half step of slack absorbs the rounding error that adding 0.01f builds up. For a goal of
    // 1.6, a clock near 1.59 gives 1.595 and steps once more, while one near 1.6 gives 1.605 and
    // stops.
    while (now + 0.005f < seconds) {
      t.Step(1, 0.01f);
      now += 0.01f;
    }
  }
  // Reads through materials(), the renderer's own copies, because the blink writes there and
  // leaves sharedMaterials untouched. A missing or null main texture comes back as "none".
  std::string EyeTexture() {
    const auto& textures = eye->materials().front()->Textures();
    auto found = textures.find("_MainTex");
    return found == textures.end() || !found->second ? "none" : found->second->GetName();
  }

  vostre::test::TestWorld t;
  std::shared_ptr<support::lang::ScriptedRandom> draws = std::make_shared<support::lang::ScriptedRandom>();
  std::shared_ptr<support::lang::Random> previous;
  Ref<SceneObject> model = SceneObject::Create("Hero");
  Ref<engine::Animator> animator;
  Ref<engine::SkinnedMeshRenderer> eye;
  Ref<AnimController> controller;
  Ref<Texture> blink1 = Ref<Texture>(std::make_shared<engine::Texture2D>("blink1", 4, 4));
  Ref<Texture> blink2 = Ref<Texture>(std::make_shared<engine::Texture2D>("blink2", 4, 4));
  Ref<Texture> blink3 = Ref<Texture>(std::make_shared<engine::Texture2D>("blink3", 4, 4));
  float now = 0;
};

TEST_F(AnimControllerTest, PicksAnIdleOnEnableRightAwayAndEveryWaitFromThen) {
  // Enabling uses up two draws at once: 5 gives Idle2 and 6 gives Idle1. The 0 is left for the
  // pick at about 7 s, which gives Idle2 again.
  draws->PushInt(5).PushInt(6).PushInt(0);
  model->SetActive(true);
  EXPECT_EQ(animator->triggers(), (std::vector<std::string>{"Idle2", "Idle1"}));
  RunTo(6.9f);
  EXPECT_EQ(animator->triggers().size(), 2u);
  RunTo(7.1f);
  EXPECT_EQ(animator->triggers(), (std::vector<std::string>{"Idle2", "Idle1", "Idle2"}));
  ASSERT_EQ(draws->Calls().size(), 3u);
  EXPECT_EQ(draws->Calls()[0].intMin, 0);
  EXPECT_EQ(draws->Calls()[0].intMax, 9);
}

TEST_F(AnimControllerTest, WithOneStateItAlwaysPicksTheFirstIdle) {
  controller->twoStates = false;
  model->SetActive(true);
  EXPECT_EQ(animator->triggers(), (std::vector<std::string>{"Idle1", "Idle1"}));
  // With one state the random source is not asked at all, so tests that queue floats for the blink
  // can switch twoStates off and keep the queue to themselves.
  EXPECT_TRUE(draws->Calls().empty());
}

TEST_F(AnimControllerTest, ASecondSkinUpdateLeavesOneBlinkTimer) {
  controller->twoStates = false;
  model->SetActive(true);
  // The first two values are the waits of the two UpdateSkinInfo calls, and the 3 is drawn when
  // the blink starts. The surviving timer fires at 2.5 s, and the textures then run blink2,
  // blink3, blink2 and back to blink1 by 2.73 s.
  draws->PushFloat(1.5f).PushFloat(2.5f).PushFloat(3);
  controller->UpdateSkinInfo();
  controller->UpdateSkinInfo();  // the 1.5 s timer is stopped
  EXPECT_EQ(EyeTexture(), "blink1");
  EXPECT_EQ(eye->sharedMaterials.front()->Textures().size(), 0u);  // the renderer's own copy changes
  RunTo(1.6f);
  EXPECT_EQ(EyeTexture(), "blink1");
  RunTo(2.52f);
  EXPECT_EQ(EyeTexture(), "blink2");
  RunTo(2.6f);
  EXPECT_EQ(EyeTexture(), "blink3");
  RunTo(2.68f);
  EXPECT_EQ(EyeTexture(), "blink2");
  RunTo(2.73f);
  EXPECT_EQ(EyeTexture(), "blink1");
  ASSERT_EQ(draws->Calls().size(), 3u);  // the next wait was drawn at the blink
  EXPECT_EQ(draws->Calls()[2].min, 1.5f);
  EXPECT_EQ(draws->Calls()[2].max, 3);
}

TEST_F(AnimControllerTest, ReEnablingStopsTheBlinkTimer) {
  controller->twoStates = false;
  model->SetActive(true);
  draws->PushFloat(1.5f);
  controller->UpdateSkinInfo();
  model->SetActive(false);
  model->SetActive(true);
  RunTo(2);
  EXPECT_EQ(EyeTexture(), "blink1");
}

}  // namespace
