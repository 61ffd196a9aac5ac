/*
 * Checks a state controller, the transition rules of a single state and the lookup built from a
 * transition asset. States that write each call into a shared journal are added to the controller;
 * the tests then change state or update it and compare the journal and the log with the expected
 * order. A change asks the current state for permission, exits it and then enters the next one
 * with up to three values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/world/AmStateTransitionAssets.h"
#include "battle/world/BaseState.h"
#include "battle/world/EnemyMoveStateCtrl.h"
#include "framework/MyDebuger.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using BrimelFrame::BaseEnemyMoveState;
using BrimelFrame::BaseState;
using BrimelFrame::EnemyMoveStateCtrl;
using support::lang::Box;
using Texts = std::vector<std::string>;

// Tells apart empty, string and int values. The cast matches exact types, so a caller has to wrap
// a std::string; a plain character literal would come out as "?".
std::string Describe(const Box& value) {
  if (!value.has_value()) return "null";
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
  return "?";
}

// A movement state that writes "<id>.<call>" to a journal and refuses the targets it is told to.
class RecordingMoveState : public BaseEnemyMoveState {
 public:
  // The journal is borrowed and must outlive the state.
  RecordingMoveState(std::string id, Texts* journal) : BaseEnemyMoveState({}, id), journal_(journal) {}

  std::vector<std::string> refused;

  // Replaces the base rule: whatever is not listed in refused is allowed, so a fresh state lets
  // everything through.
  bool CanTransition(const std::string& target) override {
    return std::find(refused.begin(), refused.end(), target) == refused.end();
  }
  void OnEnter(const Box& p1, const Box& p2, const Box& p3) override {
    Note("OnEnter(" + Describe(p1) + ", " + Describe(p2) + ", " + Describe(p3) + ")");
  }
  void Act() override { Note("Act"); }
  void LateAct() override { Note("LateAct"); }
  void onExit() override { Note("onExit"); }
  void UpdateTransition() override { Note("UpdateTransition"); }

 private:
  void Note(const std::string& call) { journal_->push_back(m_StateId() + "." + call); }
  Texts* journal_;
};

// The name given here appears in the controller's warnings. Nothing is set up in InitMoveStates
// because the tests add their states by hand.
class Controller : public EnemyMoveStateCtrl {
 public:
  Controller() : EnemyMoveStateCtrl("Goblin") {}
  void InitMoveStates(const engine::Ref<engine::Component>&) override {}
};

class StateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override { MyDebuger::InitLogger(LogLevel::All); }

  // Each call makes a new object, so two states with the same id can still be told apart by
  // pointer.
  std::shared_ptr<RecordingMoveState> State(const std::string& id) {
    return std::make_shared<RecordingMoveState>(id, &journal);
  }
  Texts Logged(engine::LogChannel channel) const { return fixture.log->Texts(channel); }

  vostre::test::TestWorld fixture;
  Texts journal;
  // Declared after the journal, so it is destroyed first, along with the states it holds that
  // write there.
  Controller ctrl;
};

TEST_F(StateMachineTest, TheControllerChangesLogsAndRefusesAsItShould) {
  const auto walk = State("Walk");
  const auto replacement = State("Walk");
  const auto run = State("Run");
  ctrl.AddState("Walk", walk);
  // A second state under a known id is warned about, yet it takes the place of the first.
  ctrl.AddState("Walk", replacement);
  ctrl.AddState("Run", run);
  EXPECT_EQ(Logged(engine::LogChannel::Warning), Texts{"[MyLog]Goblin 状态Walk 已经存在"});
  EXPECT_EQ(ctrl.m_StaticDic().at("Walk"), replacement);
  EXPECT_TRUE(ctrl.CurrentStateIsNull());

  // No target at all is refused silently, whereas an unknown id is refused with a warning.
  EXPECT_FALSE(ctrl.ChangeState(std::nullopt));
  EXPECT_EQ(Logged(engine::LogChannel::Warning).size(), 1u);
  EXPECT_FALSE(ctrl.ChangeState("x"));
  EXPECT_EQ(Logged(engine::LogChannel::Warning).back(), "[MyLog]Goblin 未找到状态:x");

  // The third value is left out and reaches the state as an empty box.
  EXPECT_TRUE(ctrl.ChangeState("Walk", Box(std::string("fast")), Box(7)));
  EXPECT_EQ(journal, Texts{"Walk.OnEnter(fast, 7, null)"});
  EXPECT_EQ(ctrl.CurrentMoveState(), replacement);

  journal.clear();
  // The current state is asked before anything is called, so a refusal leaves the journal empty
  // and the state in place.
  replacement->refused = {"Run"};
  EXPECT_FALSE(ctrl.ChangeState("Run"));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(ctrl.CurrentMoveState(), replacement);

  // Changing to the current state is not skipped: it is exited and entered again.
  EXPECT_TRUE(ctrl.ChangeState("Walk"));
  EXPECT_EQ(journal, (Texts{"Walk.onExit", "Walk.OnEnter(null, null, null)"}));

  journal.clear();
  // Update leads to Act and LateUpdate to LateAct; neither calls UpdateTransition here.
  ctrl.Update();
  ctrl.LateUpdate();
  EXPECT_EQ(journal, (Texts{"Walk.Act", "Walk.LateAct"}));

  ctrl.RemoveState("Fly");
  EXPECT_EQ(Logged(engine::LogChannel::Error), Texts{"[MyLog]状态Fly 不存在"});
}

// Removal takes the state out of the lookup without exiting it. The controller still holds it as
// current, so it goes on acting, and its onExit runs when the next change comes.
TEST_F(StateMachineTest, ACurrentStateRemovedStaysUsableUntilTheNextChange) {
  ctrl.AddState("Walk", State("Walk"));
  ctrl.AddState("Run", State("Run"));
  ASSERT_TRUE(ctrl.ChangeState("Walk"));
  ctrl.RemoveState("Walk");
  ctrl.Update();
  ASSERT_TRUE(ctrl.ChangeState("Run"));
  EXPECT_EQ(journal, (Texts{"Walk.OnEnter(null, null, null)", "Walk.Act", "Walk.onExit", "Run.OnEnter(null, null, null)"}));
}

TEST_F(StateMachineTest, AnEmptyControllerDoesNothingOnItsUpdates) {
  ctrl.Update();
  ctrl.LateUpdate();
  EXPECT_TRUE(journal.empty());
}

// Fills in the abstract calls with nothing and leaves CanTransition as the base has it, which is
// what the next test examines.
class Role : public BaseState {
 public:
  using BaseState::BaseState;
  void OnEnter(const Box&, const Box&, const Box&) override {}
  void Act() override {}
  void LateAct() override {}
  void onExit() override {}
  void UpdateTransition() override {}
};

TEST(BaseStateTest, TransitionsFollowTheRecord) {
  struct Case {
    bool all;
    std::vector<std::string> targets;
    std::string target;
    bool allowed;
  };
  // The flag for all targets wins over the list, even an empty one. Without the flag, a target
  // must be listed, so an empty list allows nothing.
  const std::vector<Case> cases = {
      {true, {}, "Anything", true},
      {false, {"A", "B"}, "A", true},
      {false, {"A", "B"}, "C", false},
      {false, {}, "A", false},
  };
  for (const Case& c : cases) {
    const Role role({}, StateTransiton{"Idle", c.all, c.targets});
    EXPECT_EQ(role.CanTransition(c.target), c.allowed) << c.target;
    EXPECT_EQ(role.StateID(), "Idle");
  }
}

TEST(AmStateTransitionAssetsTest, TheIndexIsBuiltOnceWithTheLaterDuplicate) {
  vostre::test::TestWorld fixture;
  auto asset = engine::SettingsAsset::CreateInstance<AmStateTransitionAssets>();
  // Both rows share an id but differ in the flag, so reading true shows that the later row won.
  asset->States = {{"Idle", false, {"Run"}}, {"Idle", true, {}}};
  EXPECT_TRUE(asset->StateTransitionDIc().at("Idle").CanTranSitionAll);
  // The first read above already filled the index, so a row added now does not show up.
  asset->States.push_back({"Jump", true, {}});
  EXPECT_FALSE(asset->StateTransitionDIc().contains("Jump"));
  EXPECT_EQ(asset->StateTransitionDIc().size(), 1u);
}

}  // namespace
