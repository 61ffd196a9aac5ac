/*
 * Pins down the order of a behaviour's callbacks as its object is built, stepped, switched on and
 * off, and destroyed. Recording behaviours append "<object>.<callback>" to the journal the fixture
 * shares with them, and the tests compare the whole list, so a missing, extra or misplaced call
 * fails. An action set for a callback runs right after its entry is written, which lets a test
 * throw, add components or switch objects from inside the engine's own walk. The last tests check
 * which frame callbacks a type is registered for.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectFinds.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/RecordingBehaviour.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::CallbackFailure;
using engine::LogChannel;
using engine::Ref;
using engine::SceneObject;
using vostre::test::Journal;
using vostre::test::RecordingBehaviour;

class LifeCycleTest : public ::testing::Test {
 protected:
  // Fixed steps only where a test asks for them.
  LifeCycleTest() { t.world.clock().SetFixedDeltaTime(100); }

  Journal journal;  // outlives the world, whose end still records
  vostre::test::TestWorld t;
};

TEST_F(LifeCycleTest, FullLifeInOrder) {
  // Overrides the fixture's 100 s step, so that a frame of 0.02 s makes one fixed step due while
  // the following 0.01 s leaves the next one short.
  t.world.clock().SetFixedDeltaTime(0.02f);
  auto object = SceneObject::Create("A");
  object->AddComponent<RecordingBehaviour>(&journal);
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"})) << "wake and enable run inside the add";
  t.Step(1, 0.02f);  // exactly one fixed step is due
  t.Step(1, 0.01f);  // none
  object->SetActive(false);
  // The object is already inactive here, so destruction adds OnDestroy alone; OnDisable must not
  // come a second time.
  engine::Object::DestroyImmediate(object);
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate",
                              "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifeCycleTest, WakeOnInactiveObjectWaitsForFirstActivation) {
  auto parent = SceneObject::Create("P");
  parent->SetActive(false);
  auto child = SceneObject::Create("C");
  child->transform()->SetParent(parent->transform());
  child->AddComponent<RecordingBehaviour>(&journal);
  // Added after the child's behaviour, yet it wakes first: the order comes from the walk down the
  // hierarchy, not from the order of adding.
  auto disabled = parent->AddComponent<RecordingBehaviour>(&journal);
  disabled->SetEnabled(false);
  t.Step();
  EXPECT_TRUE(journal.empty());

  parent->SetActive(true);
  // Parent before child; a disabled behaviour wakes but does not enable.
  EXPECT_EQ(journal, (Journal{"P.Awake", "C.Awake", "C.OnEnable"}));

  journal.clear();
  // The parent's own behaviour is still disabled, so this round trip shows up only as the child's
  // OnDisable and OnEnable.
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(journal, (Journal{"C.OnDisable", "C.OnEnable"})) << "a second activation does not wake again";
}

// Objects whose behaviours come and go (a plain one in between) still get every activation change.
TEST_F(LifeCycleTest, ActivationReachesBehavioursAddedAfterOthersWereDestroyed) {
  auto root = SceneObject::Create("Root");
  auto child = SceneObject::Create("Child");
  child->transform()->SetParent(root->transform());
  // Destroyed at once, so the object's list of behaviours has already shrunk before the one under
  // test joins it.
  engine::Object::DestroyImmediate(child->AddComponent<RecordingBehaviour>(&journal));
  auto added = child->AddComponent<RecordingBehaviour>(&journal);
  // Grows the component list while the deactivation is walking it. The new behaviour lands on an
  // inactive object, so it must stay silent until the reactivation.
  added->actions["OnDisable"] = [&] { child->AddComponent<RecordingBehaviour>(&journal); };
  journal.clear();

  root->SetActive(false);
  root->SetActive(true);

  EXPECT_EQ(journal, (Journal{"Child.OnDisable", "Child.OnEnable", "Child.Awake", "Child.OnEnable"}))
      << "the one added while inactive wakes at the reactivation, after the older one enables";
  added->actions.clear();  // the world's end disables it again, after the test's handles are gone
}

TEST_F(LifeCycleTest, StartRunsOnceBeforeTheFirstUpdateWhileEnabled) {
  auto object = SceneObject::Create("A");
  auto behaviour = object->AddComponent<RecordingBehaviour>(&journal);
  // Disabling before the first frame leaves the start pending: two steps pass without it, and it
  // runs in the first frame after enabling. The later off and on brings a second OnEnable but no
  // second Start.
  behaviour->SetEnabled(false);
  t.Step(2);
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.OnDisable"})) << "no start while disabled";
  journal.clear();
  behaviour->SetEnabled(true);
  t.Step();
  behaviour->SetEnabled(false);
  behaviour->SetEnabled(true);
  t.Step();
  EXPECT_EQ(journal, (Journal{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnEnable",
                              "A.Update", "A.LateUpdate"}));
}

TEST_F(LifeCycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  auto object = SceneObject::Create("A");
  auto first = object->AddComponent<RecordingBehaviour>(&journal);
  auto other = SceneObject::Create("B");
  first->actions["Update"] = [&] {
    // The update runs again in the second frame; without this check it would add another behaviour
    // to B there and disturb the second journal.
    if (other->GetComponent<RecordingBehaviour>()) return;
    other->AddComponent<RecordingBehaviour>(&journal);
  };
  t.Step();
  // B wakes inside A's update but gets neither Update nor LateUpdate in this frame. In the next
  // one B.Start precedes A.Update, since pending starts run before the updates.
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate"}));
  journal.clear();
  t.Step();
  EXPECT_EQ(journal, (Journal{"B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifeCycleTest, UpdatesRunInActivationOrder) {
  auto late = SceneObject::Create("Late");
  // Created first but activated last, so creation order and activation order differ and the
  // journal can tell them apart. Each phase finishes for both objects before the next one begins.
  late->SetActive(false);
  late->AddComponent<RecordingBehaviour>(&journal);
  auto early = SceneObject::Create("Early");
  early->AddComponent<RecordingBehaviour>(&journal);
  late->SetActive(true);
  journal.clear();
  t.Step();
  EXPECT_EQ(journal, (Journal{"Early.Start", "Late.Start", "Early.Update", "Late.Update", "Early.LateUpdate",
                              "Late.LateUpdate"}));
}

TEST_F(LifeCycleTest, DisabledOrInactiveBehavioursGetNoFrameCallbacks) {
  auto object = SceneObject::Create("A");
  auto behaviour = object->AddComponent<RecordingBehaviour>(&journal);
  t.Step();
  journal.clear();
  // Tries both ways of silencing a behaviour, one frame each: first its own enabled flag, then its
  // object's active flag. Only the switches themselves may reach the journal.
  behaviour->SetEnabled(false);
  t.Step();
  behaviour->SetEnabled(true);
  object->SetActive(false);
  t.Step();
  EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnEnable", "A.OnDisable"}));
}

TEST_F(LifeCycleTest, BehaviourActivatedWhileAnotherWakesWakesAtOnce) {
  auto waiting = SceneObject::Create("W");
  waiting->SetActive(false);
  waiting->AddComponent<RecordingBehaviour>(&journal);
  auto object = SceneObject::Create("A");
  // Built by hand and attached later because Awake runs inside the attach; an action set after
  // AddComponent would come too late.
  auto waker = std::make_shared<RecordingBehaviour>(&journal);
  waker->actions["Awake"] = [&] {
    // W must wake and enable before this call returns, nested in A's Awake. If it were queued,
    // "after SetActive" would come ahead of W's entries.
    waiting->SetActive(true);
    journal.push_back("after SetActive");
  };
  object->AttachComponent(waker, engine::BehaviourCallbacks::Of<RecordingBehaviour>());
  EXPECT_EQ(journal, (Journal{"A.Awake", "W.Awake", "W.OnEnable", "after SetActive", "A.OnEnable"}));
}

TEST_F(LifeCycleTest, FrameCallbackExceptionsAreLoggedAndTheFrameGoesOn) {
  auto object = SceneObject::Create("A");
  auto thrower = object->AddComponent<RecordingBehaviour>(&journal);
  thrower->actions["Update"] = [] { throw std::runtime_error("update failed"); };
  // Setting this after the add is early enough, since Start waits for the first frame. Its failure
  // does not cancel the update of the same frame, hence two log entries in the order start,
  // update.
  thrower->actions["Start"] = [] { throw std::runtime_error("start failed"); };
  auto other = SceneObject::Create("B");
  other->AddComponent<RecordingBehaviour>(&journal);
  t.Step();
  EXPECT_EQ(t.log->Texts(LogChannel::Error), (std::vector<std::string>{"start failed", "update failed"}));
  EXPECT_EQ(t.log->Entries().front().contextId, thrower->GetInstanceID());
  EXPECT_EQ(journal.back(), "B.LateUpdate");
}

TEST_F(LifeCycleTest, WakeExceptionReachesTheAddingCallerAfterTheEnable) {
  auto object = SceneObject::Create("A");
  auto failing = std::make_shared<RecordingBehaviour>(&journal);
  failing->actions["Awake"] = [] { throw support::lang::InvalidOperationError("wake failed"); };
  // The exception is held back until OnEnable has run, then thrown to the caller. The behaviour
  // stays attached and enabled, and nothing is logged because the caller has been told.
  EXPECT_THROW(object->AttachComponent(failing), support::lang::InvalidOperationError);
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));
  EXPECT_TRUE(failing->isActiveAndEnabled());
  EXPECT_EQ(object->GetComponent<RecordingBehaviour>().Raw(), failing.get());
  EXPECT_TRUE(t.log->Entries().empty());
}

TEST_F(LifeCycleTest, ActivationExceptionsAreLoggedOrRaisedOnRequest) {
  auto object = SceneObject::Create("A");
  // With the object inactive the wake is put off, so the action can be set after AddComponent and
  // the failure arises in SetActive instead of in the add.
  object->SetActive(false);
  auto failing = object->AddComponent<RecordingBehaviour>(&journal);
  failing->actions["Awake"] = [] { throw std::runtime_error("wake failed"); };
  object->AddComponent<RecordingBehaviour>(&journal);
  object->SetActive(true);
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Awake", "A.OnEnable"})) << "the walk goes on";
  EXPECT_EQ(t.log->Texts(LogChannel::Error), std::vector<std::string>{"wake failed"});

  failing->actions["OnEnable"] = [] { throw std::runtime_error("enable failed"); };
  object->SetActive(false);
  // Asking for a rethrow changes who hears of the failure, not the outcome: the object is active
  // afterwards all the same.
  EXPECT_THROW(object->SetActive(true, CallbackFailure::Rethrow), std::runtime_error);
  EXPECT_TRUE(object->activeInHierarchy());
}

class CountingUpdates : public engine::Behaviour {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

// Overrides nothing itself; the update it inherits must still be found, both in the callback mask
// and in the frame loop.
class DerivedCounting : public CountingUpdates {};

class NoFrameCallbacks : public engine::Behaviour {
 protected:
  // Awake is not a frame callback, so overriding it leaves the mask at 0.
  void Awake() override {}
};

// The mask is worked out from the type alone, so no world or instance is needed here.
TEST(BehaviourCallbacksTest, ListsOnlyOverriddenFrameCallbacks) {
  using engine::BehaviourCallbacks;
  EXPECT_EQ(BehaviourCallbacks::Of<NoFrameCallbacks>(), 0);
  EXPECT_EQ(BehaviourCallbacks::Of<CountingUpdates>(), engine::kUpdateCallback);
  EXPECT_EQ(BehaviourCallbacks::Of<DerivedCounting>(), engine::kUpdateCallback);
  EXPECT_EQ(BehaviourCallbacks::Of<RecordingBehaviour>(), engine::kAllFrameCallbacks);
  EXPECT_EQ(BehaviourCallbacks::Of<engine::Transform>(), 0);
}

TEST_F(LifeCycleTest, InheritedUpdateRuns) {
  auto counting = SceneObject::Create("A")->AddComponent<DerivedCounting>();
  t.Step(3);
  EXPECT_EQ(counting->updates, 3);
}

}  // namespace
