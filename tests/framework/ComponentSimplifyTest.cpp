/*
 * Exercises the delayed calls, message registrations and recycling that a component offers, using
 * a Probe on one object in a test world. Time moves only through t.Step, so a delay can be checked
 * to the exact frame. Registrations go through the probe, while many checks send on MsgDispatcher
 * directly to see what the bus itself still holds. Record pool counts show whether the probe gave
 * its bookkeeping back. The release hook is shared by the whole process, so the fixture removes it
 * after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/ComponentSimplify.h"
#include "framework/MsgDispatcher.h"
#include "framework/MyDebuger.h"
#include "framework/ReleaseHook.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using BrimelFrame::ComponentSimplify;
using BrimelFrame::MsgDispatcher;
using BrimelFrame::MsgHandler;
using BrimelFrame::MsgType;
using BrimelFrame::ReleaseHook;
using engine::LogChannel;
using engine::Ref;
using engine::SceneObject;
using support::lang::Box;
using Texts = std::vector<std::string>;

struct Counter {
  int hits = 0;
  void Hit(const Box&, const Box&, const Box&) { ++hits; }
  // Each call builds a new handler, but two handlers bound to the same object and member compare
  // equal. That is why a fresh Handler() can undo an earlier registration.
  MsgHandler Handler() { return MsgHandler::Bind(this, &Counter::Hit); }
};

class Probe : public ComponentSimplify {
 public:
  explicit Probe(Texts* journal = nullptr) : journal_(journal) {}
  // Optional; runs inside OnBeforeDestroy, after the journal entry, so a test can look at the
  // state at that moment.
  std::function<void()> beforeDestroy;

 protected:
  void OnBeforeDestroy() override {
    if (journal_) journal_->push_back("OnBeforeDestroy");
    if (beforeDestroy) beforeDestroy();
  }

 private:
  Texts* journal_;
};

class ComponentSimplifyTest : public ::testing::Test {
 protected:
  // The world is a member, so it already exists when this body creates the object in it.
  ComponentSimplifyTest() {
    MyDebuger::InitLogger();
    object = SceneObject::Create("Obj");
    probe = object->AddComponent<Probe>(&journal);
  }
  // A test may install a lambda that refers to its own local variables; clearing the hook keeps it
  // from being called after they are gone.
  ~ComponentSimplifyTest() override { ReleaseHook::Install(nullptr); }

  // The frame of each call, -1 while none came.
  std::function<void()> Recorder(int32_t* frame) {
    // The pointer is copied into the callback, so the integer it points to must outlive the steps
    // that may run the call.
    return [frame] { *frame = engine::Time::frameCount(); };
  }

  // Stands before the world so that it outlives it, since the probe keeps a pointer to this list.
  Texts journal;
  vostre::test::TestWorld t;
  Ref<SceneObject> object;
  Ref<Probe> probe;
};

TEST_F(ComponentSimplifyTest, DelayedCallsAreRefusedWhileAnAncestorIsInactive) {
  auto parent = SceneObject::Create("Parent");
  object->transform()->SetParent(parent->transform());
  // The object's own active flag is untouched; it is inactive just through its parent, and that is
  // enough for both calls to be refused.
  parent->SetActive(false);
  int calls = 0;
  probe->Delay(1, [&] { ++calls; });
  probe->DelayFrame(0, [&] { ++calls; });
  EXPECT_EQ(t.log->Texts(LogChannel::Warning),
            (Texts{"[MyLog]Delay startfail Obj", "[MyLog]DelayFrame startfail Obj"}));
  // Refused means dropped, not postponed: 200 steps after the parent returns, neither callback has
  // run.
  parent->SetActive(true);
  t.Step(200);
  EXPECT_EQ(calls, 0);
}

TEST_F(ComponentSimplifyTest, DelayFrameCallsOnTheNthFrameAndAtOnceForZero) {
  struct Case {
    int32_t frames;
    int32_t framesLater;  // 0: inside the call
  };
  t.Step(5);
  // Zero and negative counts run inside the call, at frame k. The case {3, 3} needs three steps
  // and reports k + 3.
  for (const Case c : {Case{0, 0}, Case{-2, 0}, Case{1, 1}, Case{3, 3}}) {
    const int32_t k = engine::Time::frameCount();
    int32_t frame = -1;
    probe->DelayFrame(c.frames, Recorder(&frame));
    // Stops at the first call; the limit of 5 is above the largest delay of 3, so a callback that
    // never comes fails the check instead of looping forever.
    for (int32_t i = 0; frame < 0 && i < 5; ++i) t.Step();
    EXPECT_EQ(frame, k + c.framesLater) << c.frames;
  }
}

TEST_F(ComponentSimplifyTest, DelayWaitsScaledSecondsAndNeverCallsInsideTheCall) {
  int32_t zero = -1;
  probe->Delay(0, Recorder(&zero));
  // Unlike DelayFrame(0), a delay of zero seconds waits for the next step.
  EXPECT_EQ(zero, -1);
  t.Step();
  EXPECT_EQ(zero, 1);

  // Starts at game time 1/64; time scale 2 halves the frames: 2 s of game time after 64 frames.
  t.world.clock().SetTimeScale(2);
  int32_t two = -1;
  probe->SetEnabled(false);  // a disabled component keeps its routines
  probe->Delay(2, Recorder(&two));
  // Each step adds 2/64 s, so 63 steps give 1.96875 s, just short of 2. One more makes exactly 2
  // s, and with the single step taken earlier that is frame 65.
  t.Step(63);
  EXPECT_EQ(two, -1);
  t.Step();
  EXPECT_EQ(two, 65);
}

TEST_F(ComponentSimplifyTest, DeactivatingTheObjectDropsPendingDelays) {
  int calls = 0;
  probe->Delay(2, [&] { ++calls; });
  probe->DelayFrame(3, [&] { ++calls; });
  t.Step();
  // Switching the object off cancels both pending calls, and switching it on again does not revive
  // them. The 320 steps that follow go well past both the 2 seconds and the 3 frames.
  object->SetActive(false);
  object->SetActive(true);
  t.Step(64 * 5);
  EXPECT_EQ(calls, 0);
}

TEST_F(ComponentSimplifyTest, ArgumentsAreCapturedWhenTheCallIsMade) {
  Box param = 5;
  std::vector<int> seen;
  probe->DelayFrame(
      1, [&](const Box& p) { seen.push_back(*support::lang::BoxCast<int>(p)); }, param);
  // The empty second argument arrives as a Box without a value, recorded as 0, while the literal 7
  // arrives in third place.
  probe->Delay(
      0,
      [&](const Box& a, const Box& b, const Box& c) {
        seen.push_back(*support::lang::BoxCast<int>(a));
        seen.push_back(b.has_value() ? 1 : 0);
        seen.push_back(*support::lang::BoxCast<int>(c));
      },
      param, {}, 7);
  // Changed after both calls were made but before either ran. Both callbacks still see 5, giving 5
  // from the first and 5, 0, 7 from the second.
  param = 6;
  t.Step();
  EXPECT_EQ(seen, (std::vector<int>{5, 5, 0, 7}));
}

TEST_F(ComponentSimplifyTest, AThrowingCallbackGoesToTheEngineLog) {
  probe->DelayFrame(1, [] { throw std::runtime_error("boom"); });
  // An empty callback is accepted here and fails when its turn comes. Neither failure escapes the
  // step, and the first does not stop the second.
  probe->DelayFrame(1, ComponentSimplify::Callback());
  t.Step();
  EXPECT_EQ(t.log->Texts(LogChannel::Error), (Texts{"boom", "Object reference not set to an instance of an object."}));
}

TEST_F(ComponentSimplifyTest, DuplicatesAreRegisteredTwiceAndUndoneTogether) {
  Counter c;
  probe->RegisterMsg(MsgType::OnHit, c.Handler());
  probe->RegisterMsg(MsgType::OnHit, c.Handler());
  probe->SendMsg(MsgType::OnHit);
  EXPECT_EQ(c.hits, 2);
  // One call removes both registrations of this handler, whereas MsgDispatcher::UnRegister takes
  // away a single occurrence.
  probe->UnRegisterMsg(MsgType::OnHit, c.Handler());
  MsgDispatcher::Send(MsgType::OnHit);
  EXPECT_EQ(c.hits, 2);
}

TEST_F(ComponentSimplifyTest, UndoingANameLeavesTypeRegistrationsAndOtherNames) {
  Counter byName, byType, other;
  probe->RegisterMsg("x", byName.Handler());
  probe->RegisterMsg(MsgType::OnHit, byType.Handler());
  probe->RegisterMsg(std::string("y"), other.Handler());
  // A null or empty name undoes nothing; it must not be read as a request to drop all
  // registrations.
  probe->UnRegisterMsg(nullptr);
  probe->UnRegisterMsg("");
  // With no handler given, whatever the probe filed under the name goes.
  probe->UnRegisterMsg("x");
  probe->SendMsg("x");
  probe->SendMsg(MsgType::OnHit);
  probe->SendMsg("y");
  EXPECT_EQ(byName.hits, 0);
  EXPECT_EQ(byType.hits, 1);
  EXPECT_EQ(other.hits, 1);
  probe->UnRegisterMsg(MsgType::OnHit);
  // The name matches but the handler does not, so the registration of "other" stays and its count
  // reaches 2 below.
  probe->UnRegisterMsg("y", byName.Handler());  // another handler: nothing
  probe->SendMsg(MsgType::OnHit);
  probe->SendMsg("y");
  EXPECT_EQ(byType.hits, 1);
  EXPECT_EQ(other.hits, 2);
  EXPECT_TRUE(t.log->Entries().empty());
}

TEST_F(ComponentSimplifyTest, AnEmptyNameIsRefusedByTheBusButKeptAsARecord) {
  Counter c;
  probe->RegisterMsg("", c.Handler());
  EXPECT_EQ(t.log->Texts(LogChannel::Error), Texts{"[MyLog]注册消息请传递消息名 当前消息名称为 空"});
  // The pool is shared by all components, so its size is compared with a starting value instead of
  // a fixed number.
  const size_t pooled = ComponentSimplify::PooledRecordCount();
  // The refused registration still left a record. Undoing it returns that record to the pool and
  // adds no second error, so the log stays at one entry.
  probe->UnRegisterAll();
  EXPECT_EQ(ComponentSimplify::PooledRecordCount(), pooled + 1);
  EXPECT_EQ(t.log->Entries().size(), 1u);
}

TEST_F(ComponentSimplifyTest, DestroyRunsTheSubclassFirstThenUndoesEverything) {
  Counter c;
  probe->RegisterMsg(MsgType::OnHit, c.Handler());
  probe->RegisterMsg("x", c.Handler());
  // Inside OnBeforeDestroy the registrations still hold.
  probe->beforeDestroy = [&] { MsgDispatcher::Send(MsgType::OnHit); };
  const size_t pooled = ComponentSimplify::PooledRecordCount();
  // Destruction finishes inside this call, with no step needed. The one hit comes from the send in
  // beforeDestroy; the two sends afterwards find nothing, and both records are back in the pool.
  engine::Object::DestroyImmediate(probe.Raw());
  EXPECT_EQ(journal, Texts{"OnBeforeDestroy"});
  EXPECT_EQ(c.hits, 1);
  MsgDispatcher::Send(MsgType::OnHit);
  MsgDispatcher::Send("x");
  EXPECT_EQ(c.hits, 1);
  EXPECT_EQ(ComponentSimplify::PooledRecordCount(), pooled + 2);
}

TEST_F(ComponentSimplifyTest, UndoingATextRecordLeavesTheSameHandlerUnderNone) {
  Counter c;
  // The same handler is also filed under None directly. If undoing the record for "x" removed it
  // by type as well, this registration would vanish and the count would be 0 instead of 1.
  MsgDispatcher::Register(MsgType::None, c.Handler());  // someone else's registration
  probe->RegisterMsg("x", c.Handler());
  probe->UnRegisterAll();
  MsgDispatcher::Send(MsgType::None);
  MsgDispatcher::Send("x");
  EXPECT_EQ(c.hits, 1);
}

TEST_F(ComponentSimplifyTest, RecycleHidesTheObjectAndHandsItToTheInstancePool) {
  struct Call {
    Ref<SceneObject> object;
    int32_t maxCacheCount;
    bool destorycache, recycleParent, wasActive;
  };
  std::vector<Call> calls;
  ReleaseHook::Install([&](const Ref<SceneObject>& o, int32_t max, bool destroy, bool parent) {
    // The active flag is read while the hook runs, so a false value proves the object was hidden
    // before it was handed over.
    calls.push_back({o, max, destroy, parent, o->activeSelf()});
    return true;
  });
  Counter c;
  probe->RegisterMsg(MsgType::OnHit, c.Handler());
  probe->Recycle();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].object, object);
  // With no arguments, Recycle passes -1, false and true to the hook.
  EXPECT_EQ(calls[0].maxCacheCount, -1);
  EXPECT_FALSE(calls[0].destorycache);
  EXPECT_TRUE(calls[0].recycleParent);
  EXPECT_FALSE(calls[0].wasActive);
  // A pooled component still hears the bus.
  MsgDispatcher::Send(MsgType::OnHit);
  EXPECT_EQ(c.hits, 1);
}

TEST_F(ComponentSimplifyTest, RecycleWithoutAnInstancePoolHidesAndLogsAnError) {
  probe->Recycle(1, 2, 3);
  // The object ends up hidden even though no pool took it, and the log names it.
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(t.log->Texts(LogChannel::Error),
            Texts{"ReleaseObject: no instance pool is installed; 'Obj' stays where it is"});
}

}  // namespace
