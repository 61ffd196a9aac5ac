/*
 * Drives effect components through a small test world and checks what they do to scene objects.
 * One group plays and stops a particle system and watches the listed objects switch as its stop
 * callback arrives. The last test copies a configured effect and checks that plain values carry
 * over while references into the hierarchy move to the copy.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/effects/EffectControl.h"
#include "battle/effects/GhostEffect.h"
#include "battle/effects/ThreeOneShakeLight.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Ref;
using engine::SceneObject;

class EffectControlTest : public ::testing::Test {
 protected:
  vostre::test::TestWorld t;
  Ref<SceneObject> effect = SceneObject::Create("Hit");
};

TEST_F(EffectControlTest, SwitchesTheListedObjectsWhenItsSystemStopsSkippingMissingOnes) {
  Ref<engine::ParticleSystem> particles = effect->AddComponent<engine::ParticleSystem>();
  // The particle system is already on the object here, and adding the control sets its stop action
  // at once, before any step.
  Ref<EffectControl> control = effect->AddComponent<EffectControl>();
  EXPECT_EQ(particles->stopAction, engine::ParticleSystemStopAction::Callback);
  Ref<SceneObject> first = SceneObject::Create("First");
  Ref<SceneObject> gone = SceneObject::Create("Gone");
  Ref<SceneObject> last = SceneObject::Create("Last");
  first->SetActive(false);
  last->SetActive(false);
  engine::Object::DestroyImmediate(gone);
  // Two kinds of missing entry, a destroyed object and a reference never set, stand before the
  // last one, which proves the loop goes on past both.
  control->T = {first, gone, Ref<SceneObject>(), last};
  control->b = true;
  particles->Play();
  t.Step();
  EXPECT_FALSE(first->activeSelf());
  particles->Stop();
  // No step lies between stopping and this check: the callback runs inside Stop, and Finish below
  // triggers it too.
  EXPECT_TRUE(first->activeSelf());
  EXPECT_TRUE(last->activeSelf());
  control->b = false;
  particles->Play();
  particles->Finish();
  EXPECT_FALSE(first->activeSelf());
}

TEST_F(EffectControlTest, WithoutAParticleSystemNothingHappens) {
  Ref<EffectControl> control = effect->AddComponent<EffectControl>();
  // The object starts active, so an unwanted switch would show.
  Ref<SceneObject> listed = SceneObject::Create("Listed");
  control->T = {listed};
  control->b = false;
  t.Step(3);
  EXPECT_TRUE(listed->activeSelf());
}

TEST_F(EffectControlTest, CopiesKeepTheTemplateValuesAndTheirOwnEnds) {
  Ref<SceneObject> start = SceneObject::Create("Start");
  // The start point must sit under the effect, so that it is copied along and the copy's reference
  // can lead to its own child.
  start->transform()->SetParent(effect->transform(), false);
  Ref<ThreeOneShakeLight> light = effect->AddComponent<ThreeOneShakeLight>();
  light->m_Orits = start->transform();
  light->m_orlScal = 0.5f;
  Ref<GhostEffect> ghost = effect->AddComponent<GhostEffect>();
  ghost->m_CanYinCount = 6;
  ghost->m_FrameRange = 3;
  Ref<SceneObject> copy = engine::Instantiate(effect);
  Ref<ThreeOneShakeLight> copiedLight = copy->GetComponent<ThreeOneShakeLight>();
  EXPECT_EQ(copiedLight->m_orlScal, 0.5f);
  ASSERT_TRUE(copiedLight->m_Orits);
  EXPECT_TRUE(copiedLight->m_Orits->parent() == copy->transform());
  EXPECT_EQ(copy->GetComponent<GhostEffect>()->m_CanYinCount, 6);
  EXPECT_EQ(copy->GetComponent<GhostEffect>()->m_FrameRange, 3);
}

}  // namespace
