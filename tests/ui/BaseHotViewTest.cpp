// The view base: timed self-destruction on game time, destroying once, what destruction undoes, the
// animated transform and the element binder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/MsgDispatcher.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/Tweens.h"
#include "tests/ui/UIFixture.h"
#include "ui/ViewElementBase.h"

namespace {

using BrimelFrame::UI::ViewState;
using vostre::test::RecordingView;

// A coarse frame length that lets the tests cover several seconds of game time in few steps.
constexpr float kTenth = 0.1f;

class BaseHotViewTest : public vostre::test::UIFixture {
 protected:
  // A Demo view shown and hidden again.
  ViewPtr Hidden() {
    // Returns with the view still cached by the manager; its close animation runs during the steps
    // that follow.
    ViewPtr view = Show("Demo");
    UIManager::HideView("Demo");
    return view;
  }
  // Steps tenths of a second until the view is destroyed; the game time then, or -1.
  float DestroyedAt(const ViewPtr& view, float until) {
    // The limit is an absolute game time, not a duration. The state is checked after each step, so
    // the time returned can be up to one frame late; that is why callers allow 0.15 s with frames
    // of 0.1 s.
    while (engine::Time::time() < until) {
      world.Step(1, kTenth);
      if (view->mViewIState() == ViewState::Destory) return engine::Time::time();
    }
    return -1;
  }
};

TEST_F(BaseHotViewTest, ALaterRequestNeitherRestartsNorLengthensTheWait) {
  const ViewPtr view = Hidden();
  const float start = engine::Time::time();
  view->ReflashAutoDestory(5);
  // Ten tenths put the second request one second into the first wait. Restarting would destroy the
  // view at about 11 s and lengthening at about 10 s, and the search up to 12 s would find either;
  // the expected time stays 5 s.
  world.Step(10, kTenth);
  view->ReflashAutoDestory(10);
  const float at = DestroyedAt(view, start + 12);
  EXPECT_NEAR(at - start, 5.0f, 0.15f);
  EXPECT_EQ(Noted("Demo OnDestroy"), 1);
  EXPECT_EQ(UIManager::GetView("Demo"), nullptr);
}

TEST_F(BaseHotViewTest, AViewShownAgainDuringTheWaitStaysAndALaterWaitStartsAfresh) {
  const ViewPtr view = Hidden();
  const float start = engine::Time::time();
  view->ReflashAutoDestory(5);
  // Two of the five seconds have passed when the view is shown again. Looking until 7 s goes well
  // beyond the original deadline.
  world.Step(20, kTenth);
  Show("Demo");
  EXPECT_EQ(DestroyedAt(view, start + 7), -1.0f);
  EXPECT_FALSE(view->IsAutoDestroyWaiting());
  UIManager::HideView("Demo");
  const float hidden = engine::Time::time();
  // The new wait counts from this request, with nothing left over from the one that was cancelled.
  view->ReflashAutoDestory(1);
  EXPECT_NEAR(DestroyedAt(view, hidden + 3) - hidden, 1.0f, 0.15f);
}

TEST_F(BaseHotViewTest, NoSelfDestructionWhenSwitchedOff) {
  const ViewPtr view = Hidden();
  view->SetCanAutoDestory(false);
  view->ReflashAutoDestory(1);
  EXPECT_FALSE(view->IsAutoDestroyWaiting());
  // Three seconds is ample for the refused one-second wait to have shown itself.
  EXPECT_EQ(DestroyedAt(view, engine::Time::time() + 3), -1.0f);
}

TEST_F(BaseHotViewTest, DestroyingRunsOnceAndUndoesEverything) {
  const ViewPtr view = Show("Demo");
  const auto root = view->sceneobject();
  const auto inner = root->transform()->Find("root");
  ASSERT_TRUE(inner);
  int messages = 0;
  view->RegisterMsg("Ping", [&](const support::lang::Box&, const support::lang::Box&, const support::lang::Box&) { ++messages; });
  view->SendMsg("Ping");
  EXPECT_EQ(messages, 1);
  float outer = 0, child = 0, unrelated = 0;
  auto other = engine::SceneObject::Create("Other");
  // The three tweens differ in their target: the view's root, a child of that root, and an object
  // outside the view. Destruction must stop the first two and leave the third running.
  runtime::tween::SetTargetRef(*runtime::tween::Float(0, 1, 1, [&](float v) { outer = v; }), root->transform());
  runtime::tween::SetTargetRef(*runtime::tween::Float(0, 1, 1, [&](float v) { child = v; }), inner);
  runtime::tween::SetTargetRef(*runtime::tween::Float(0, 1, 1, [&](float v) { unrelated = v; }), other->transform());
  world.Step();

  // Cleared so that the journal below holds just what the two OnDestroy calls cause.
  Journal().clear();
  view->OnDestroy();
  view->OnDestroy();
  // RecordingView notes OnDestroy before it calls the base, so the second call still leaves its
  // own entry. The unregistering steps appear once, which shows that the base did its work a
  // single time.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Demo OnDestroy", "Demo UnRegisterMsgListener", "Demo UnRegisterNetMsg",
                                                 "Demo OnDestroy"}));
  EXPECT_EQ(view->mViewIState(), ViewState::Destory);
  // A destroyed view must stay destroyed even if it is told to exit afterwards.
  view->SetExitInfo();
  EXPECT_EQ(view->mViewIState(), ViewState::Destory);
  view->SetEnterInfo();
  world.Step();
  EXPECT_FALSE(root) << "released with no pooling";
  EXPECT_TRUE(view->mMsgRecorder().empty());
  view->SendMsg("Ping");
  EXPECT_EQ(messages, 1) << "the registration went with the view";

  // The values are frozen here and compared after eight more frames, while the unrelated tween,
  // started at the same moment, has to keep moving.
  const float outerThen = outer, childThen = child;
  world.Step(8);
  EXPECT_EQ(outer, outerThen);
  EXPECT_EQ(child, childThen);
  EXPECT_GT(unrelated, 0.1f);
}

TEST_F(BaseHotViewTest, TheRootIsAnimatedUnlessAnotherTransformIsGiven) {
  const ViewPtr view = Show("Demo");
  EXPECT_EQ(view->AnimatedTransform(), view->sceneobject()->transform());
  EXPECT_EQ(view->transform(), view->sceneobject()->transform());
  world.Step();
  EXPECT_LT(view->transform()->localScale().x, 1.0f) << "the root opens from half its size";
  StepPastAnimation();
  EXPECT_EQ(view->transform()->localScale(), engine::Vector3(1, 1, 1));

  const ViewPtr other = Show("Other");
  const auto inner = other->sceneobject()->transform()->Find("root");
  other->ChangeAmTs(inner);
  // The scale is set away from one on purpose; otherwise the final check would pass even if
  // closing never touched this transform.
  inner->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
  UIManager::HideView("Other");
  StepPastAnimation();
  EXPECT_EQ(other->AnimatedTransform(), inner);
  EXPECT_EQ(inner->localScale(), engine::Vector3(1, 1, 1)) << "the close end puts the scale back";
  // Although a child is animated, the end of the close still deactivates the view's root object.
  EXPECT_FALSE(other->sceneobject()->activeSelf());
}

// Keeps the object handed to InitElement, so the test can see that both New and a later Init call
// reach the override.
class Binder : public BrimelFrame::UI::ViewElementBase {
 public:
  engine::Ref<engine::SceneObject> bound;

 protected:
  void InitElement(const engine::Ref<engine::SceneObject>& go) override { bound = go; }
};

TEST_F(BaseHotViewTest, AnElementBinderGetsItsObject) {
  auto go = engine::SceneObject::Create("Panel");
  EXPECT_EQ(BrimelFrame::UI::ViewElementBase::New<Binder>(go)->bound, go);
  Binder later;
  later.Init(go);
  EXPECT_EQ(later.bound, go);
}

}  // namespace
