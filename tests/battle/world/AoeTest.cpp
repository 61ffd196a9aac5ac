/*
 * Checks timed area effects: when they tick, when they are removed, where they stand, whom they
 * select and how pooled instances are returned. A model holds duration, period and callbacks, and
 * its CreateAoe yields a state component that counts elapsed time in fixed steps. The tests drive
 * time by hand: a frame step of zero length runs the starts, each RunFixedStep adds 0.25 s, and
 * another zero-length frame clears away removed objects. A fixed step taken before that first
 * frame would come before the effect's start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/world/AoeModel.h"
#include "battle/world/AoeState.h"
#include "battle/world/VectorCircleAoe.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "tests/assets/abframe/ObjectManagerFixture.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using BrimelFrame::AoeModel;
using BrimelFrame::AoeState;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// No template path is set here, so CreateAoe builds a plain object unless a test adds one.
Ref<AoeModel> Model(float duration, float period) {
  Ref<AoeModel> model = engine::SettingsAsset::CreateInstance<AoeModel>();
  model->AoeName = "Burning";
  model->duration = duration;
  model->MPerTickTime = period;
  return model;
}

// Records the effect's elapsed time at each tick and at its removal.
struct Schedule {
  std::vector<float> ticks;
  std::vector<float> removals;
  std::vector<std::string> order;

  // The callbacks capture this, so the schedule must stay alive for as long as the effect can
  // tick. The elapsed time is read inside the callback because the object is gone soon after its
  // removal.
  void Attach(AoeModel& model) {
    model.onTick = [this](const Ref<SceneObject>& aoe) {
      ticks.push_back(aoe->GetComponent<AoeState>()->timeElapsed);
      order.push_back("tick");
    };
    model.onRemoved = [this](const Ref<SceneObject>& aoe) {
      removals.push_back(aoe->GetComponent<AoeState>()->timeElapsed);
      order.push_back("removed");
    };
  }
};

class AoeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 0.25 is exact in binary, so sums of steps are exact too and the tests can compare elapsed
    // times without a tolerance.
    engine::Time::SetFixedDeltaTime(0.25f);
    fixture.Step(1, 0);  // runs the starts, no fixed step
  }

  vostre::test::TestWorld fixture;
};

struct TickCase {
  float duration;
  float period;
  std::vector<float> ticks;
  float removedAt;
  // The callbacks expected, in order, within the fixed step that removes the effect.
  std::vector<std::string> lastStep;
};

// With a period of 0.3 the first tick falls at 0.5, the first step at or past it. Carrying the
// extra 0.2 over would bring the next tick to 0.75, but it is expected at 1.0. When a tick and the
// end share a step, the tick comes first.
TEST_F(AoeTest, TicksOnWholeFixedStepsAndRemovesAfterTheLastTick) {
  const std::vector<TickCase> cases = {
      {2.0f, 0.5f, {0.5f, 1.0f, 1.5f, 2.0f}, 2.0f, {"tick", "removed"}},
      {1.0f, 0.3f, {0.5f, 1.0f}, 1.0f, {"tick", "removed"}},  // the remainder of a period is dropped
      {0.5f, 1.0f, {}, 0.5f, {"removed"}},
  };
  for (const TickCase& c : cases) {
    Ref<AoeModel> model = Model(c.duration, c.period);
    Schedule schedule;
    schedule.Attach(*model);
    Ref<SceneObject> caster = SceneObject::Create("Caster");
    const Ref<AoeState> state = model->CreateAoe(caster).Result();
    ASSERT_TRUE(state);
    fixture.Step(1, 0);
    const Ref<SceneObject> effect = state->sceneObject();
    std::vector<std::string> removalStep;
    // Twelve steps make 3 s, longer than the longest duration of 2 s, so a tick or second removal
    // after the end would show up. The order is cleared before each step, which leaves removalStep
    // with the calls of the removing step alone.
    for (int i = 0; i < 12; ++i) {
      schedule.order.clear();
      fixture.world.RunFixedStep();
      if (removalStep.empty() && !schedule.removals.empty()) removalStep = schedule.order;
    }
    EXPECT_EQ(schedule.ticks, c.ticks) << c.duration << " / " << c.period;
    EXPECT_EQ(schedule.removals, std::vector<float>{c.removedAt});
    EXPECT_EQ(removalStep, c.lastStep);
    fixture.Step(1, 0);
    EXPECT_FALSE(effect) << "the effect is gone after its removal";
  }
}

// The offset is added in world axes: (10, 0, 5) + (1, 2, 3) = (11, 2, 8). Turned with the caster's
// 90 degrees it would give (13, 2, 4).
TEST_F(AoeTest, WithoutATemplateANamedObjectStandsAtTheCasterPlusTheOffset) {
  Ref<AoeModel> model = Model(1, 0.25f);
  model->Localpos = {1, 2, 3};
  int ticks = 0;
  model->onTick = [&](const Ref<SceneObject>&) { ++ticks; };
  Ref<SceneObject> caster = SceneObject::Create("Caster");
  caster->transform()->SetPosition({10, 0, 5});
  caster->transform()->SetRotation(engine::Quaternion::AngleAxis(90, Vector3::Up()));  // not turned with it
  engine::tasks::Task<Ref<AoeState>> made = model->CreateAoe(caster);
  // With no template to load, the task is already complete when CreateAoe returns, so Result can
  // be read without stepping the world.
  ASSERT_TRUE(made.IsCompleted());
  const Ref<AoeState> state = made.Result();
  ASSERT_TRUE(state);
  EXPECT_EQ(state->GetName(), "Burning");
  EXPECT_EQ(state->transform()->position(), Vector3(11, 2, 8));
  EXPECT_EQ(state->caster, caster);
  fixture.Step(1, 0);
  fixture.world.RunFixedStep();
  EXPECT_EQ(ticks, 1);
  // The base selects nothing.
  EXPECT_TRUE(state->GetInRangeGos(10).empty());
  EXPECT_TRUE(state->Attack(std::vector<Ref<engine::Transform>>{caster->transform()}).empty());
}

// Two quiet cases: a state that was not given a model, and one whose model has a duration of 0.
// Over 8 steps, or 2 s, neither counts time, and the second neither ticks nor is removed but stays
// in the scene.
TEST_F(AoeTest, AnEffectNeverStartedOrOfNoDurationStaysQuiet) {
  Ref<SceneObject> object = SceneObject::Create("Loose");
  Ref<AoeState> loose = object->AddComponent<AoeState>();
  Ref<AoeModel> model = Model(0, 0.25f);
  Schedule schedule;
  schedule.Attach(*model);
  Ref<AoeState> permanent = model->CreateAoe(SceneObject::Create("Caster")).Result();
  fixture.Step(1, 0);
  for (int i = 0; i < 8; ++i) fixture.world.RunFixedStep();
  EXPECT_EQ(loose->timeElapsed, 0);
  EXPECT_EQ(permanent->timeElapsed, 0);
  EXPECT_TRUE(schedule.order.empty());
  EXPECT_TRUE(permanent);
}

// An angle of 90 about the x direction allows 45 degrees to each side, and both the edge and the
// rim at 4 are included. The first target is 3 away in the plane but about 5.8 with z, so it
// passes only because z is ignored. The 46 degree target is 1 away and fails on angle alone. The
// centre has no direction and still counts.
TEST_F(AoeTest, TheSectorKeepsMembersInItsXYPlaneInOrder) {
  Ref<AoeModel> model = Model(10, 1);
  model->Range = 4;
  model->AttackAngle = 90;
  Ref<SceneObject> object = SceneObject::Create("Sector");
  Ref<VectorCircleAoe> sector = object->AddComponent<VectorCircleAoe>();
  sector->SetAttackDir({1, 0, 0});
  // Never started: nothing is selected.
  Ref<SceneObject> near = SceneObject::Create("Near");
  EXPECT_TRUE(sector->Attack(std::vector<Ref<engine::Transform>>{near->transform()}).empty());

  Ref<SceneObject> caster = SceneObject::Create("Caster");
  caster->transform()->SetPosition({2, 3, 4});
  sector->StartAoe(model, caster);
  const float rad46 = 46 * 3.14159265f / 180;
  struct Target {
    std::string name;
    Vector3 offset;
    bool inside;
  };
  const std::vector<Target> targets = {
      {"distance 3, z ignored", {3, 0, 5}, true},
      {"45 degrees", {1, 1, 0}, true},
      {"46 degrees", {std::cos(rad46), std::sin(rad46), 0}, false},
      {"too far", {4.1f, 0, 0}, false},
      {"on the centre", {0, 0, 0}, true},
      {"on the rim", {4, 0, 0}, true},
  };
  std::vector<Ref<engine::Transform>> all;
  std::vector<Ref<engine::Transform>> expected;
  for (const Target& t : targets) {
    Ref<SceneObject> member = SceneObject::Create(t.name);
    // Offsets are laid out from the caster's position, which is the centre of the sector once
    // StartAoe has run.
    member->transform()->SetPosition(Vector3(2, 3, 4) + t.offset);
    all.push_back(member->transform());
    if (t.inside) expected.push_back(member->transform());
  }
  // Comparing whole vectors also checks that the selection keeps the order of the input.
  EXPECT_EQ(sector->Attack(all), expected);
  EXPECT_TRUE(sector->GetInRangeGos(4).empty());
}

class TemplatedAoeTest : public vostre::test::ObjectManagerFixture {
 protected:
  static constexpr const char* kSector = "Assets/Prefabs/Aoe/Sector.prefab";
  static constexpr const char* kBare = "Assets/Prefabs/Aoe/Bare.prefab";

  void SetUp() override {
    MyDebuger::InitLogger(LogLevel::All);
    ObjectManagerFixture::SetUp();
    engine::Time::SetFixedDeltaTime(0.25f);
  }

  void AddTemplates() override {
    Template(kSector, R"({"components": [{"type": "VectorCircleAoe"}]})");
    Template(kBare);
  }

  // The template's count once it is cached: an instance made and handed back.
  int32_t Baseline(const std::string& path) {
    // Making one instance first gets the template cached, so later differences from this count
    // come from instances alone.
    Pool().ReleaseObject(Make(path), 0, false, true);
    return Refs(path);
  }
};

// The live effect holds one reference above the baseline. Two fixed steps of 0.25 s reach the
// duration of 0.5, and the frame after them finishes the removal. The count is then back at the
// baseline and the pool holds no instance, so the object was destroyed and not kept for reuse.
TEST_F(TemplatedAoeTest, ATemplatedEffectGoesBackToThePoolAndGivesItsReferenceBack) {
  const int32_t baseline = Baseline(kSector);
  Ref<AoeModel> model = Model(0.5f, 0.25f);
  model->prototypePath = kSector;
  int removed = 0;
  model->onRemoved = [&](const Ref<SceneObject>&) { ++removed; };
  const Ref<AoeState> state = Run(model->CreateAoe(SceneObject::Create("Caster")));
  ASSERT_TRUE(state);
  EXPECT_TRUE(state.Cast<VectorCircleAoe>()) << "a subclass counts";
  EXPECT_EQ(Refs(kSector), baseline + 1);
  const Ref<SceneObject> effect = state->sceneObject();
  world.Step(1, 0);
  world.world.RunFixedStep();
  world.world.RunFixedStep();
  world.Step(1, 0);
  EXPECT_EQ(removed, 1);
  EXPECT_FALSE(effect);
  EXPECT_EQ(Refs(kSector), baseline);
  EXPECT_EQ(Pooled(kSector), 0u);
}

// Both failures give a null state but log different messages. With the bare template an instance
// was made, so it has to be handed back or the count would stay one above the baseline; with the
// missing path there was no instance at all.
TEST_F(TemplatedAoeTest, ATemplateWithoutTheStateIsLoggedHandedBackAndGivesNull) {
  const int32_t baseline = Baseline(kBare);
  Ref<AoeModel> model = Model(1, 0.25f);
  model->prototypePath = kBare;
  EXPECT_FALSE(Run(model->CreateAoe(SceneObject::Create("Caster"))));
  EXPECT_TRUE(Errored("CreateAoe: no AoeState on Assets/Prefabs/Aoe/Bare.prefab"));
  EXPECT_EQ(Refs(kBare), baseline);

  model->prototypePath = "Assets/Prefabs/Aoe/Missing.prefab";
  EXPECT_FALSE(Run(model->CreateAoe(SceneObject::Create("Caster"))));
  EXPECT_TRUE(Errored("CreateAoe: no instance of Assets/Prefabs/Aoe/Missing.prefab"));
}

}  // namespace
