/*
 * Puts the pool classes through handing out, taking back and double returns, and compares their
 * counters, callbacks and log texts after each round. SimpleObjectPool gets most of the attention:
 * RecycleAll moves thirty objects in the call and leaves the rest to the timer service, or takes
 * them all at once with an error when no timer exists. The fixture's cases run without a timer,
 * while the later ones build a TestWorld, add TimeInvoke to it and advance it with Step.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "framework/pool/ListPool.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/SimpleObjPool.h"
#include "framework/pool/SimpleObjectPool.h"
#include "framework/tool/TimeInvoke.h"
#include "tests/fixtures/TestWorld.h"
#include "framework/pool/SimpleObjectPool.h"
#include "tests/fixtures/CapturedLog.h"

namespace {

using BrimelFrame::SimpleObjectPool;
using BrimelFrame::SimpleObjPool;

struct Widget {
  int id = 0;
};
using WidgetRef = std::shared_ptr<Widget>;

class ObjectPoolsTest : public ::testing::Test {
 protected:
  void SetUp() override { MyDebuger::InitLogger(); }

  SimpleObjectPool<Widget> MakePool(int initCount = 0) {
    // The callbacks capture this, so a pool made here must not outlive the fixture. Ids start at
    // 1, which sets these widgets apart from ones a test makes itself with id 0.
    return SimpleObjectPool<Widget>([this] { return std::make_shared<Widget>(Widget{++created}); },
                                    [this](const WidgetRef& w) { ++resets[w.get()]; }, initCount);
  }

  vostre::test::CapturedLog log;
  int created = 0;
  // Counts resets by address. An address stays unique only while its widget is alive, so clear the
  // map before the widgets of an earlier pool can be replaced by new ones.
  std::map<const Widget*, int> resets;
};

TEST_F(ObjectPoolsTest, SimpleObjectPoolPreCreatesAndHandsOutWithoutReset) {
  auto pool = MakePool(3);
  EXPECT_EQ(pool.CatchCount(), 3);
  EXPECT_EQ(pool.UsingCount(), 0);
  std::vector<WidgetRef> out;
  for (int i = 0; i < 4; ++i) out.push_back(pool.Allocate());
  EXPECT_EQ(created, 4);
  EXPECT_EQ(pool.UsingCount(), 4);
  EXPECT_EQ(pool.mUsingStack, out);
  EXPECT_TRUE(resets.empty());
}

TEST_F(ObjectPoolsTest, SimpleObjectPoolRefusesAnObjectAlreadyCached) {
  auto pool = MakePool();
  WidgetRef w = pool.Allocate();
  EXPECT_TRUE(pool.Recycle(w));
  EXPECT_FALSE(pool.Recycle(w));
  EXPECT_EQ(resets[w.get()], 1);
  EXPECT_EQ(pool.CatchCount(), 1);
  EXPECT_TRUE(pool.Recycle(std::make_shared<Widget>()));  // never handed out: taken too
  EXPECT_EQ(pool.CatchCount(), 2);
  // The widget made by the test has id 0 and w has id 1, so getting 0 proves the order.
  EXPECT_EQ(pool.Allocate()->id, 0);  // last recycled comes out first
}

TEST_F(ObjectPoolsTest, RecycleAllMovesThirtyAStepAndResetsEachOnce) {
  struct Case {
    int inUse;
    bool error;
  };
  // With 75 in use, 30 move in the first step and the other 45 follow within the same call, since
  // no timer can carry them. At exactly 30 nothing is left over, so no error is logged.
  for (const Case& c : {Case{10, false}, Case{30, false}, Case{75, true}}) {
    SCOPED_TRACE(c.inUse);
    log->Clear();
    resets.clear();
    auto pool = MakePool();
    std::set<const Widget*> handedOut;
    for (int i = 0; i < c.inUse; ++i) handedOut.insert(pool.Allocate().get());
    pool.RecycleAll();
    EXPECT_EQ(pool.UsingCount(), 0);
    EXPECT_EQ(pool.CatchCount(), c.inUse);
    EXPECT_EQ(resets.size(), handedOut.size());
    for (const auto& [widget, count] : resets) {
      EXPECT_TRUE(handedOut.count(widget));
      EXPECT_EQ(count, 1);
    }
    // No timer service runs here, so anything past the first thirty goes at once, with an error.
    EXPECT_EQ(log->Texts(engine::LogChannel::Error),
              c.error ? std::vector<std::string>{"[MyLog]TimeInvoke is null, RecycleAll recycles the rest at once"}
                      : std::vector<std::string>{});
  }
}

TEST_F(ObjectPoolsTest, DestoryPoolAssetsOnlyLogs) {
  auto pool = MakePool(2);
  // MakePool supplies no destroy callback; the call then logs and leaves both cached objects and
  // the state flag as they were.
  pool.DestoryPoolAssets();
  EXPECT_EQ(log->Texts(engine::LogChannel::Error),
            (std::vector<std::string>{"[MyLog]mDestoryMethod is null can not destory assets"}));
  EXPECT_FALSE(pool.Destoring());
  EXPECT_EQ(pool.CatchCount(), 2);
}

TEST_F(ObjectPoolsTest, SimpleObjPoolKeepsAtMostItsSize) {
  int recycled = 0;
  SimpleObjPool<Widget> pool(2, [&recycled](const WidgetRef&) { ++recycled; });
  // The callback runs for the third widget too, although only two are kept. inUse is gets minus
  // recycles: 0 - 3 = -3, and the three gets below bring it back to 0.
  for (int i = 0; i < 3; ++i) pool.Recycle(std::make_shared<Widget>());
  EXPECT_EQ(recycled, 3);
  EXPECT_EQ(pool.ToString(), "SimpleObjPool: item=[Widget], inUse=[-3], restInPool=[2/2] ");
  pool.Get();
  pool.Get();
  WidgetRef made = pool.Get();  // the stack is empty now: T's own constructor
  EXPECT_NE(made, nullptr);
  EXPECT_EQ(pool.ToString(), "SimpleObjPool: item=[Widget], inUse=[0], restInPool=[0/2] ");

  SimpleObjPool<Widget> withCtor(5, nullptr, [] { return std::make_shared<Widget>(Widget{42}); });
  EXPECT_EQ(withCtor.Get()->id, 42);
  withCtor.Purge();
}

TEST_F(ObjectPoolsTest, ObjectPoolCountsAndRefusesADoubleRelease) {
  std::vector<std::string> calls;
  ObjectPool<Widget> pool([&calls](const WidgetRef&) { calls.push_back("get"); },
                          [&calls](const WidgetRef&) { calls.push_back("release"); });
  WidgetRef w = pool.Get();
  EXPECT_EQ(pool.countAll(), 1);
  EXPECT_EQ(pool.countActive(), 1);
  EXPECT_EQ(pool.countInactive(), 0);
  pool.Release(w);
  EXPECT_EQ(pool.countActive(), 0);
  EXPECT_EQ(pool.countInactive(), 1);

  // A second entry for the same object would let two callers receive it. The refused release does
  // not run the callback either, so calls holds a single release.
  pool.Release(w);
  EXPECT_EQ(log->Texts(engine::LogChannel::Error),
            (std::vector<std::string>{
                "[MyLog]Internal error. Trying to destroy object that is already released to pool."}));
  EXPECT_EQ(pool.countInactive(), 1);
  EXPECT_EQ(pool.countActive(), 0);
  EXPECT_EQ(pool.Get(), w);
  EXPECT_NE(pool.Get(), w);  // handed out once only
  EXPECT_EQ(pool.countAll(), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"get", "release", "get", "get"}));
}

TEST_F(ObjectPoolsTest, ListPoolHandsBackEmptyLists) {
  auto list = ListPool<int>::Get();
  list->assign({1, 2, 3});
  ListPool<int>::Release(list);
  // Release empties the list itself; list still points to it and sees the change.
  EXPECT_TRUE(list->empty());
  auto again = ListPool<int>::Get();
  EXPECT_EQ(again, list);
  EXPECT_THROW(ListPool<int>::Release(nullptr), support::lang::NullReferenceError);
  EXPECT_NE(ListPool<int>::Get(), nullptr);  // the null was not pooled
}

}  // namespace

namespace {

struct Plain {
  int id = 0;
};

TEST(SimpleObjectPoolOnTheTimer, RecycleAllSpreadsThirtyAStepOverTheTimerService) {
  vostre::test::TestWorld t;
  engine::SceneObject::Create("timer")->AddComponent<BrimelFrame::Tool::TimeInvoke>();
  ASSERT_TRUE(BrimelFrame::Tool::TimeInvoke::Instance());
  BrimelFrame::SimpleObjectPool<Plain> pool([] { return std::make_shared<Plain>(); });
  for (int i = 0; i < 75; ++i) (void)pool.Allocate();
  pool.RecycleAll();
  // 75 in use: 30 move in the call, 30 in the first step, leaving 15. Allocating one lowers the
  // cache to 59 and raises the uncollected to 16, which the second step takes: 59 + 16 = 75.
  EXPECT_EQ(pool.CatchCount(), 30);
  t.Step();
  EXPECT_EQ(pool.CatchCount(), 60);
  (void)pool.Allocate();  // joins the end of the list and goes with a later step
  t.Step();
  EXPECT_EQ(pool.UsingCount(), 0);
  EXPECT_EQ(pool.CatchCount(), 75);
  EXPECT_TRUE(t.log->Texts(engine::LogChannel::Error).empty());
}

// Exactly thirty in use: the call moves them all and still leaves its next step on the timer, which
// takes what was allocated meanwhile, or finds nothing to do.
TEST(SimpleObjectPoolOnTheTimer, RecycleAllOfExactlyThirtyStillLeavesItsNextStep) {
  for (const int allocatedMeanwhile : {0, 1}) {
    SCOPED_TRACE(allocatedMeanwhile);
    vostre::test::TestWorld t;
    engine::SceneObject::Create("timer")->AddComponent<BrimelFrame::Tool::TimeInvoke>();
    // Declared before the pool so that it outlives the pool's reset callback, which writes into
    // it.
    std::map<const Plain*, int> resets;
    BrimelFrame::SimpleObjectPool<Plain> pool([] { return std::make_shared<Plain>(); },
                                              [&resets](const std::shared_ptr<Plain>& p) { ++resets[p.get()]; });
    for (int i = 0; i < 30; ++i) (void)pool.Allocate();
    pool.RecycleAll();
    EXPECT_EQ(pool.UsingCount(), 0);
    EXPECT_EQ(pool.CatchCount(), 30);
    for (int i = 0; i < allocatedMeanwhile; ++i) (void)pool.Allocate();
    EXPECT_EQ(pool.CatchCount(), 30 - allocatedMeanwhile);
    t.Step();
    EXPECT_EQ(pool.UsingCount(), 0);
    EXPECT_EQ(pool.CatchCount(), 30);
    // Two more steps change nothing, so the chain of steps has ended.
    t.Step(2);
    EXPECT_EQ(pool.CatchCount(), 30);
    // The object handed out again is reset once more when the next step takes it back.
    int total = 0;
    for (const auto& [object, count] : resets) total += count;
    EXPECT_EQ(resets.size(), 30u);
    EXPECT_EQ(total, 30 + allocatedMeanwhile);
    EXPECT_TRUE(t.log->Texts(engine::LogChannel::Error).empty());
  }
}

TEST(SimpleObjectPoolOnTheTimer, APoolGoneBeforeTheNextStepIsNotTouched) {
  vostre::test::TestWorld t;
  engine::SceneObject::Create("timer")->AddComponent<BrimelFrame::Tool::TimeInvoke>();
  {
    // 40 in use leave 10 waiting when the pool is destroyed at the closing brace, so the timer
    // still holds a step for a pool that no longer exists.
    BrimelFrame::SimpleObjectPool<Plain> pool([] { return std::make_shared<Plain>(); });
    for (int i = 0; i < 40; ++i) (void)pool.Allocate();
    pool.RecycleAll();
  }
  t.Step(3);  // the pending step finds the pool gone (ASan would catch a touch)
}

}  // namespace
