// The recorded particle system's stop and its stop actions, and the animator's play log.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/events/ObjectMessages.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TemplateCopy.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::AnimatorPlay;
using engine::ParticleSystem;
using engine::ParticleSystemStopAction;
using engine::Ref;
using engine::SceneObject;

// Counts the stop messages its object receives, so tests can tell one message from none or
// several.
class StopListener : public engine::Behaviour, public engine::ParticleMessages {
 public:
  int stopped = 0;
  void OnParticleSystemStopped() override { ++stopped; }
};

// One stop action with the state expected after the stop. The fields other than aliveAfter are
// compared only if the object survives, so for Destroy they have no effect.
struct StopCase {
  ParticleSystemStopAction action;
  bool activeAfter;
  bool aliveAfter;
  int messages;
};

// Runs the four actions through the same sequence: a stop before playing, a play, then two stops.
// Just the first stop after the play may count.
TEST(ParticleSystemTest, AStopOfAPlayingSystemRunsItsStopActionOnce) {
  const StopCase cases[] = {
      {ParticleSystemStopAction::None, true, true, 0},
      {ParticleSystemStopAction::Disable, false, true, 0},
      {ParticleSystemStopAction::Destroy, true, false, 0},
      {ParticleSystemStopAction::Callback, true, true, 1},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    // Each case gets its own world, so an object disabled or destroyed by one action cannot affect
    // the next.
    vostre::test::TestWorld t;
    auto object = SceneObject::Create("Fx");
    auto particles = object->AddComponent<ParticleSystem>();
    auto listener = object->AddComponent<StopListener>();
    particles->stopAction = c.action;

    particles->Stop();  // never played: nothing happens
    EXPECT_EQ(particles->stopCount(), 0);
    particles->Play();
    EXPECT_TRUE(particles->isPlaying());
    particles->Stop();
    particles->Stop();
    // The outcome is read after a full step, which leaves room for a destruction that does not
    // happen within Stop itself.
    t.Step();

    // A reference to a destroyed object converts to false, which is how the test sees the
    // destruction. Its components must not be used after that, hence the condition below.
    EXPECT_EQ(static_cast<bool>(object), c.aliveAfter);
    if (c.aliveAfter) {
      EXPECT_TRUE(particles->isStopped());
      EXPECT_EQ(object->activeSelf(), c.activeAfter);
      EXPECT_EQ(particles->stopCount(), 1);
      EXPECT_EQ(particles->playCount(), 1);
      EXPECT_EQ(listener->stopped, c.messages);
    }
  }
}

// The two listeners differ in their enabled flag alone, so equal counts show that the flag does
// not matter to this message.
TEST(ParticleSystemTest, TheStopCallbackReachesDisabledComponentsButNoInactiveObject) {
  vostre::test::TestWorld t;
  auto parent = SceneObject::Create("Parent");
  auto object = SceneObject::Create("Fx");
  object->transform()->SetParent(parent->transform(), false);
  auto particles = object->AddComponent<ParticleSystem>();
  particles->stopAction = ParticleSystemStopAction::Callback;
  auto enabled = object->AddComponent<StopListener>();
  auto disabled = object->AddComponent<StopListener>();
  disabled->SetEnabled(false);

  particles->Play();
  particles->Finish();  // a system without loop ends by itself the same way
  EXPECT_EQ(enabled->stopped, 1);
  EXPECT_EQ(disabled->stopped, 1);

  // The particle object's own flag stays set; it is inactive only through its parent. The second
  // stop is still counted, making two with the finish above, but no listener hears of it.
  parent->SetActive(false);
  particles->Play();
  particles->Stop();
  EXPECT_EQ(enabled->stopped, 1);
  EXPECT_EQ(particles->stopCount(), 2);
}

// The template gives the action as the number 3, which must load as Callback.
TEST(ParticleSystemTest, TemplatesCarryTheStopAction) {
  vostre::test::TestWorld t;
  Ref<SceneObject> spark = vostre::test::TemplateCopy(
      "Spark", R"({"name": "Spark", "components": [{"type": "ParticleSystem", "fields": {"stopAction": 3}}]})");
  // Ends the test here if no object was made, before the next line goes through the reference.
  ASSERT_TRUE(spark);
  EXPECT_EQ(spark->GetComponent<ParticleSystem>()->stopAction, ParticleSystemStopAction::Callback);
}

// A play without further arguments is logged with layer -1 and no time, which stays distinct from
// an explicit time of 0.
TEST(AnimatorTest, PlaysAreLoggedInOrderWithTheirLayerAndTime) {
  vostre::test::TestWorld t;
  auto animator = SceneObject::Create("Chest")->AddComponent<engine::Animator>();
  EXPECT_EQ(animator->currentState(), "");
  animator->Play("Upgrade");
  // Triggers go to a list of their own: this one neither appears among the plays nor changes the
  // current state.
  animator->SetTrigger("Idle1");
  animator->Play("vfx_baoxiang_Open", -1, 0);
  animator->Play("vfx_baoxiang_Open", 1, 0.5f);

  EXPECT_EQ(animator->plays(), (std::vector<AnimatorPlay>{{"Upgrade", -1, std::nullopt},
                                                         {"vfx_baoxiang_Open", -1, 0.0f},
                                                         {"vfx_baoxiang_Open", 1, 0.5f}}));
  // Playing the same state twice gives two entries; repeats are not merged.
  EXPECT_EQ(animator->playedStates(), (std::vector<std::string>{"Upgrade", "vfx_baoxiang_Open", "vfx_baoxiang_Open"}));
  EXPECT_EQ(animator->currentState(), "vfx_baoxiang_Open");
  EXPECT_EQ(animator->triggers(), std::vector<std::string>{"Idle1"});
}

}  // namespace
