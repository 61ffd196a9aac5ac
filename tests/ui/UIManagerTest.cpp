// The window manager: the road of a view's name from absent to shown and back, shared and failed
// loads, the per-frame update and its order, hiding, destroying, the reset, the loading overlay,
// the mask panel and the look-ups of canvases and cameras.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/tool/DeviceTool.h"
#include "runtime/tween/Tweens.h"
#include "support/lang/Exceptions.h"
#include "tests/ui/UIFixture.h"
#include "engine/ui/EventSystem.h"
#include "ui/ViewClassRegistry.h"

namespace {

using engine::LogChannel;
using vostre::test::RecordingView;

class HostDemo : public RecordingView {};
// Registers the class under its type name while statics are initialised, before any test runs.
// ShowView with hot set to false finds it there.
const BrimelFrame::UI::ViewClassRegistration<HostDemo> hostDemo;

// Neither registered nor shown by any test; it serves as the type argument for the typed hide that
// ends in a warning.
class FooAdapter : public RecordingView {};

class UIManagerTest : public vostre::test::UIFixture {
 protected:
  // Where the name stands in the manager's four containers.
  std::string StateOf(const std::string& name) {
    // A name stays in LoadingPanels from the start of its load until its view is destroyed or the
    // load fails, so it is there in every state but absent. Caching adds it to mInnerViewDic and
    // showing adds it to UpdateViewDic. Any other mix, such as shown but not cached, is reported
    // as inconsistent.
    const bool loading = Manager().LoadingPanels().contains(name);
    const bool cached = Manager().mInnerViewDic().contains(name);
    const bool shown = Manager().UpdateViewDic().contains(name);
    if (shown && cached && loading) return "shown";
    if (cached && loading && !shown) return "cached";
    if (loading && !cached && !shown) return "loading";
    if (!loading && !cached && !shown) return "absent";
    return "inconsistent";
  }
  std::vector<std::string> UpdateOrder() const {
    std::vector<std::string> names;
    // Reads the list and not the dictionary, since the list carries the order in which views are
    // updated.
    for (const auto& view : Manager().UpdateViewList()) names.push_back(view->ViewName());
    return names;
  }
  static engine::Ref<engine::SceneObject> TopmostHit(engine::Vector2 screenPoint) {
    engine::PointerEventData pointer;
    pointer.position = screenPoint;
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current()->RaycastAll(pointer, hits);
    // The hits come sorted with the topmost first. An empty reference means that nothing at this
    // point takes the pointer.
    return hits.empty() ? engine::Ref<engine::SceneObject>() : hits.front().gameObject;
  }
  std::vector<std::string> UpdatesOfOneFrame() {
    // Drops everything noted so far, so a test that needs earlier entries must read them before
    // calling this.
    Journal().clear();
    world.Step();
    std::vector<std::string> updates;
    for (const auto& entry : Journal()) {
      // The suffix " Update" is seven characters long: "Demo Update" has eleven, and the first
      // four give "Demo".
      if (entry.ends_with(" Update")) updates.push_back(entry.substr(0, entry.size() - 7));
    }
    return updates;
  }
};

TEST_F(UIManagerTest, ANameGoesFromAbsentToShownAndBack) {
  EXPECT_EQ(StateOf("Demo"), "absent");
  // The fixture makes a first load wait two frames, so the task is still pending here, yet the
  // name is already entered as loading.
  auto showing = UIManager::ShowView("Demo", true);
  EXPECT_EQ(StateOf("Demo"), "loading");
  ASSERT_TRUE(StepUntil(world, [&] { return showing.IsCompleted(); }));
  const ViewPtr view = showing.Result();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(StateOf("Demo"), "shown");
  EXPECT_EQ(view->mViewIState(), BrimelFrame::UI::ViewState::Showing);
  EXPECT_TRUE(view->IsHotView());
  EXPECT_EQ(view->sceneobject()->transform()->parent(), canvas->transform());

  UIManager::HideView("Demo");
  // Hiding keeps the instance for reuse; just the update entry goes.
  EXPECT_EQ(StateOf("Demo"), "cached");
  EXPECT_EQ(view->mViewIState(), BrimelFrame::UI::ViewState::Hide);
  // Called on the view itself and not through the manager, which must nevertheless forget the
  // name.
  view->OnDestroy();
  EXPECT_EQ(StateOf("Demo"), "absent");
  EXPECT_EQ(view->mViewIState(), BrimelFrame::UI::ViewState::Destory);
  EXPECT_EQ(Texts(LogChannel::Error), std::vector<std::string>{});
}

TEST_F(UIManagerTest, TwoShowsInOneFrameShareOneLoadAndBothEnter) {
  // The different parameters let the journal tell the two enters apart.
  auto first = UIManager::ShowView("Demo", true, 1);
  auto second = UIManager::ShowView("Demo", true, 2);
  ASSERT_TRUE(Manager().LoadingPrototype());
  EXPECT_EQ(Manager().LoadingPrototype()->transform()->parent(), canvas->transform());
  // One frame is less than the two that the load waits, so the overlay can be observed while both
  // calls are pending.
  world.Step();
  ASSERT_FALSE(first.IsCompleted());
  EXPECT_TRUE(Manager().LoadingPrototype()->activeSelf()) << "the overlay covers the load";
  ASSERT_TRUE(StepUntil(world, [&] { return first.IsCompleted() && second.IsCompleted(); }));
  ASSERT_NE(first.Result(), nullptr);
  EXPECT_EQ(first.Result(), second.Result());
  // The view is initialised once, then entered once per caller in the order of the calls, each
  // with its own parameter.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Demo InitView", "Demo OnEnter 1", "Demo OnEnter 2"}));
  EXPECT_FALSE(Manager().LoadingPrototype()->activeSelf());
  EXPECT_EQ(CanvasChildren(), (std::vector<std::string>{"UILoadingVIew(Clone)", "Demo(Clone)"})) << "one instance";
  EXPECT_EQ(UpdateOrder(), std::vector<std::string>{"Demo"});
}

TEST_F(UIManagerTest, ShowingAHiddenViewReusesItAtOnceWithoutTheOverlay) {
  const ViewPtr view = Show("Demo");
  UIManager::HideView("Demo");
  EXPECT_EQ(Noted("Demo OnExit"), 1);
  // Still active right after the hide, because the close animation has yet to play on it.
  EXPECT_TRUE(view->sceneobject()->activeSelf());
  StepPastAnimation();
  EXPECT_FALSE(view->sceneobject()->activeSelf()) << "the close animation's end hides it";
  EXPECT_TRUE(Manager().UpdateViewList().empty());

  auto again = UIManager::ShowView("Demo", true);
  // Checked without stepping the world: a cached view has to be shown inside the call.
  ASSERT_TRUE(again.IsCompleted()) << "no load, no frame";
  EXPECT_EQ(again.Result(), view);
  EXPECT_TRUE(view->sceneobject()->activeSelf());
  EXPECT_FALSE(Manager().LoadingPrototype()->activeSelf());
  EXPECT_EQ(Noted("Demo InitView"), 1);
  EXPECT_EQ(CanvasChildren(), (std::vector<std::string>{"UILoadingVIew(Clone)", "Demo(Clone)"}));
}

TEST_F(UIManagerTest, UpdateOrderIsFirstShowOrder) {
  Show("Demo");
  Show("Other");
  Show("Demo");
  EXPECT_EQ(UpdateOrder(), (std::vector<std::string>{"Demo", "Other"})) << "re-showing keeps the place";
  // Hiding takes Demo out of the update list, so showing it again appends it behind Other.
  UIManager::HideView("Demo");
  Show("Demo");
  EXPECT_EQ(UpdateOrder(), (std::vector<std::string>{"Other", "Demo"})) << "after a hide it comes last";
  EXPECT_EQ(UpdatesOfOneFrame(), (std::vector<std::string>{"Other", "Demo"}));
}

TEST_F(UIManagerTest, AViewShownDuringTheUpdateIsUpdatedInThatFrame) {
  Show("Third");
  // Third is loaded and hidden beforehand so that showing it from within Demo's update finishes at
  // once. It joins the end of the list while the manager is walking it, and the walk must still
  // reach it.
  UIManager::HideView("Third");
  auto demo = std::dynamic_pointer_cast<RecordingView>(Show("Demo"));
  demo->onUpdate = [] { UIManager::ShowView("Third", true).Forget(); };
  EXPECT_EQ(UpdatesOfOneFrame(), (std::vector<std::string>{"Demo", "Third"}));
}

TEST_F(UIManagerTest, DestroyingDuringTheUpdateSkipsNoOtherView) {
  auto demo = std::dynamic_pointer_cast<RecordingView>(Show("Demo"));
  auto other = std::dynamic_pointer_cast<RecordingView>(Show("Other"));
  Show("Third");
  // Demo destroys itself and the view after it; Third is still updated this frame.
  demo->onUpdate = [demo = std::weak_ptr(demo), other = std::weak_ptr(other)] {
    // The callback is stored in Demo itself, so owning pointers would form a cycle that keeps the
    // view alive. The locks succeed because the test's own variables hold both views.
    demo.lock()->OnDestroy();
    other.lock()->OnDestroy();
  };
  // Two entries vanish from the list while its first one is being updated. A plain index walk
  // would move past Third, and an update of Other after its destruction would show up here as
  // well.
  EXPECT_EQ(UpdatesOfOneFrame(), (std::vector<std::string>{"Demo", "Third"}));
  EXPECT_EQ(UpdateOrder(), std::vector<std::string>{"Third"});
  EXPECT_EQ(UpdatesOfOneFrame(), std::vector<std::string>{"Third"});
  EXPECT_EQ(StateOf("Demo"), "absent");
  EXPECT_EQ(StateOf("Other"), "absent");
}

TEST_F(UIManagerTest, DestroyingAShownViewEndsItsUpdates) {
  const ViewPtr view = Show("Demo");
  EXPECT_EQ(UpdatesOfOneFrame(), std::vector<std::string>{"Demo"});
  view->OnDestroy();
  EXPECT_TRUE(Manager().UpdateViewList().empty());
  EXPECT_TRUE(Manager().UpdateViewDic().empty());
  EXPECT_EQ(UpdatesOfOneFrame(), std::vector<std::string>{});
  EXPECT_EQ(UIManager::GetView("Demo"), nullptr);
}

// One way for a load to fail with a null result, as opposed to a faulted task.
struct FailedLoad {
  const char* name;
  const char* view;
  bool hot;
  // The first text is the one whose occurrences are counted, so its position matters.
  std::vector<std::string> errors;
  // How often the first error is written by the three calls: a missing template fails inside the
  // call, so the second call loads again too.
  int loadsLogged;
  // Without this, gtest would print the parameter as raw bytes.
  friend void PrintTo(const FailedLoad& c, std::ostream* out) { *out << c.name; }
};

class UIManagerFailedLoadTest : public UIManagerTest, public testing::WithParamInterface<FailedLoad> {};

TEST_P(UIManagerFailedLoadTest, GivesNullToEveryCallerAndLoadsAgainLater) {
  const FailedLoad& c = GetParam();
  auto first = UIManager::ShowView(c.view, c.hot);
  // Depending on the case, this call joins the first load or starts its own because the first has
  // already failed. Either way it must finish with null and not hang.
  auto waiter = UIManager::ShowView(c.view, c.hot);
  ASSERT_TRUE(StepUntil(world, [&] { return first.IsCompleted() && waiter.IsCompleted(); }, 60));
  EXPECT_EQ(first.Result(), nullptr);
  EXPECT_EQ(waiter.Result(), nullptr);
  for (const auto& error : c.errors) EXPECT_TRUE(ErrorLogged(error)) << error;
  // Failure has to clear the loading mark; a name left there would make later calls wait for a
  // load that no longer exists.
  EXPECT_EQ(StateOf(c.view), "absent");
  EXPECT_FALSE(Manager().LoadingPrototype()->activeSelf()) << "the overlay does not stay";
  // One more frame lets the removal of a rejected instance take effect before the children are
  // listed.
  world.Step();
  EXPECT_EQ(CanvasChildren(), std::vector<std::string>{"UILoadingVIew(Clone)"}) << "no orphan on the canvas";

  auto third = UIManager::ShowView(c.view, c.hot);
  ASSERT_TRUE(StepUntil(world, [&] { return third.IsCompleted(); }, 60));
  EXPECT_EQ(third.Result(), nullptr);
  // Both cases expect three, one for each ShowView call, so a remembered failure that skipped the
  // third load would give fewer.
  EXPECT_EQ(Count(LogChannel::Error, "[MyLog]" + c.errors.front()), c.loadsLogged) << "the third call loads anew";
}

// Missing has no template at all, whereas Orphan has a template but no class. The names given to
// gtest must be unique and made of letters and digits, and they become the ends of the test names.
INSTANTIATE_TEST_SUITE_P(
    Failures, UIManagerFailedLoadTest,
    testing::Values(FailedLoad{"MissingTemplate",
                               "Missing",
                               true,
                               {"请检查 路径 Assets/Prefabs/UI/InnerView/ 是否有该 Missing 预制体", " not found innerview Missing"},
                               3},
                    FailedLoad{"MissingHotClass", "Orphan", true, {" not found innerview Orphan"}, 3}),
    [](const testing::TestParamInfo<FailedLoad>& info) { return std::string(info.param.name); });

TEST_F(UIManagerTest, AMissingHostClassOrAHotClassThatIsNoViewFailsTheTask) {
  // Orphan is requested as a host view, for which no class is registered, and NotView names a hot
  // class that does not derive from the view base. Unlike the failures above, these end in a
  // faulted task and not in a null view.
  for (const auto& [view, hot] : std::vector<std::pair<std::string, bool>>{{"Orphan", false}, {"NotView", true}}) {
    SCOPED_TRACE(view);
    auto showing = UIManager::ShowView(view, hot);
    ASSERT_TRUE(StepUntil(world, [&] { return showing.IsCompleted(); }, 60));
    EXPECT_TRUE(showing.IsFaulted());
    EXPECT_EQ(StateOf(view), "absent");
    world.Step();
    // The template was available, so an instance could have been left behind; the overlay alone
    // may remain.
    EXPECT_EQ(CanvasChildren(), std::vector<std::string>{"UILoadingVIew(Clone)"});
  }
  auto missing = UIManager::ShowView("Orphan", false);
  StepUntil(world, [&] { return missing.IsCompleted(); }, 60);
  // Reading the result of a faulted task throws the stored error, here the failed look-up of the
  // class name.
  EXPECT_THROW(missing.Result(), support::lang::KeyNotFoundError);
}

TEST_F(UIManagerTest, HostViewsAreMadeByPlainName) {
  const ViewPtr view = Show("HostDemo", false);
  ASSERT_NE(std::dynamic_pointer_cast<HostDemo>(view), nullptr);
  EXPECT_FALSE(view->IsHotView());
  // Show passes an empty parameter by default, so OnEnter is noted without a number.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"HostDemo InitView", "HostDemo OnEnter"}));
  // The typed look-up goes by the name of the type, whatever name it is given.
  EXPECT_EQ(UIManager::GetView<HostDemo>("Demo"), view);
  EXPECT_EQ(UIManager::GetView<HostDemo>(), view);
  // The cached object is indeed a RecordingView, but the search uses the name of the requested
  // type, and no view is cached under that one.
  EXPECT_EQ(UIManager::GetView<RecordingView>("HostDemo"), nullptr);
  // The static registration above already holds this name, and a second one must be refused, not
  // replace the first.
  EXPECT_THROW(BrimelFrame::UI::ViewClassRegistry::Register("HostDemo", [] { return std::make_shared<HostDemo>(); }),
               support::lang::DuplicateKeyError);
}

TEST_F(UIManagerTest, PauseResumeAndTypedHideByName) {
  Show("HostDemo", false);
  UIManager::PauseView("HostDemo");
  UIManager::ResumeView<HostDemo>();
  UIManager::PauseView<HostDemo>();
  // Two pauses, one by string and one by type, against a single typed resume.
  EXPECT_EQ(Noted("HostDemo OnPause"), 2);
  EXPECT_EQ(Noted("HostDemo OnResume"), 1);

  // Names that were never shown are logged as errors, and the calls return normally.
  UIManager::PauseView("x");
  UIManager::ResumeView("y");
  EXPECT_EQ(Texts(LogChannel::Error),
            (std::vector<std::string>{"[MyLog]x 未使用过 无法调用Pause功能", "[MyLog]y 未使用过 无法调用Resume功能"}));

  UIManager::HideView<FooAdapter>();
  EXPECT_EQ(Texts(LogChannel::Warning).back(), "[MyLog]热更域请使用字符串隐藏界面");
  // Hiding an unknown name, like the typed hide just before it, must leave the update list as it
  // was.
  UIManager::HideView("nothing");
  EXPECT_EQ(UpdateOrder(), std::vector<std::string>{"HostDemo"});
  UIManager::HideView<HostDemo>();
  EXPECT_TRUE(Manager().UpdateViewList().empty());
}

TEST_F(UIManagerTest, ResetDestroysEveryCachedViewInCacheOrderAndKillsTweens) {
  bool completed = false;
  float value = 0;
  // This tween belongs to no view and would run for ten seconds, so it can end early just because
  // the reset kills all tweens.
  auto tween = runtime::tween::Float(0, 1, 10, [&](float v) { value = v; });
  tween->OnComplete([&] { completed = true; });
  Show("Other");
  Show("Demo");
  // Other is hidden but still cached, so the reset must destroy it too, and first, since it was
  // cached first.
  UIManager::HideView("Other");
  Journal().clear();
  UIManager::ResetAllShowingView();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Other OnDestroy", "Other UnRegisterMsgListener", "Other UnRegisterNetMsg",
                                                 "Demo OnDestroy", "Demo UnRegisterMsgListener", "Demo UnRegisterNetMsg"}));
  EXPECT_TRUE(Manager().mInnerViewDic().empty());
  EXPECT_TRUE(Manager().LoadingPanels().empty());
  EXPECT_TRUE(Manager().UpdateViewDic().empty());
  EXPECT_TRUE(Manager().UpdateViewList().empty());
  EXPECT_EQ(Texts(LogChannel::Warning).back(), "[MyLog]ResetAllShowingView");
  world.Step(10);
  // Killing a tween must not count as completing it, so the callback stays silent.
  EXPECT_FALSE(completed);
  EXPECT_EQ(runtime::tween::TweenManager::Default().ActiveCount(), 0u);
}

TEST_F(UIManagerTest, ResetWithNothingCachedStillKillsTweensAndWarns) {
  bool completed = false;
  // With no view cached there is nothing to destroy, but the tweens and the warning must not
  // depend on that.
  runtime::tween::Float(0, 1, 10, [](float) {})->OnComplete([&] { completed = true; });
  UIManager::ResetAllShowingView();
  EXPECT_EQ(runtime::tween::TweenManager::Default().ActiveCount(), 0u);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Texts(LogChannel::Warning), std::vector<std::string>{"[MyLog]ResetAllShowingView"});
}

TEST_F(UIManagerTest, TheOverlayIsDrawnOverEveryViewWhileALoadRuns) {
  Show("Demo");
  // Left pending on purpose, so that the overlay can be examined during the load.
  auto other = UIManager::ShowView("Other", true);
  // Later siblings are drawn on top, so the overlay must move behind Demo in the list each time it
  // is shown; it was created before Demo.
  EXPECT_EQ(CanvasChildren(), (std::vector<std::string>{"Demo(Clone)", "UILoadingVIew(Clone)"}));
  EXPECT_TRUE(Manager().LoadingPrototype()->activeSelf());
  // This point lies near the canvas edge, where an overlay of the template's 100 by 50 would not
  // be hit.
  EXPECT_EQ(TopmostHit(engine::Vector2(10, 1900)), Manager().LoadingPrototype()) << "it takes the pointer anywhere";
  StepUntil(world, [&] { return other.IsCompleted(); });
  EXPECT_FALSE(Manager().LoadingPrototype()->activeSelf());

  // Stretched over the whole canvas, whatever size its template gave it.
  const auto overlay = Manager().LoadingPrototype()->transform().Cast<engine::RectTransform>();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->anchorMin(), engine::Vector2(0, 0));
  EXPECT_EQ(overlay->anchorMax(), engine::Vector2(1, 1));
  // With the anchors at opposite corners, sizeDelta is the difference from the parent's size. Zero
  // makes the overlay exactly as large as the canvas, whereas the template's 100 and 50 would make
  // it larger by that much.
  EXPECT_EQ(overlay->sizeDelta(), engine::Vector2(0, 0));
  EXPECT_EQ(overlay->anchoredPosition(), engine::Vector2(0, 0));
  EXPECT_EQ(overlay->rect().width, Manager().RectCanvasTs()->rect().width);
  EXPECT_EQ(overlay->rect().height, 1920.0f);
  // The overlay is inactive again, and the test views have no graphic that could take the pointer.
  EXPECT_EQ(TopmostHit(engine::Vector2(10, 1900)), nullptr);
}

struct WrongMaskTime {
  // Game time in seconds, as handed to ShowMaskRayCastPanel; whole values appear in the log
  // without decimals.
  float time;
  const char* logged;
};

TEST_F(UIManagerTest, AMaskTimeOfZeroOrLessIsLoggedAndKeepsThePanelHidden) {
  // The first round has to load the panel, while the second meets the one that already exists, so
  // both paths are covered.
  for (const WrongMaskTime& c : {WrongMaskTime{0, "[MyLog]设置显示时间错误 0"}, WrongMaskTime{-1, "[MyLog]设置显示时间错误 -1"}}) {
    UIManager::ShowMaskRayCastPanel(c.time);
    StepUntil(world, [&] { return world.log->Contains(LogChannel::Info, c.logged); }, 60);
    EXPECT_TRUE(world.log->Contains(LogChannel::Info, c.logged)) << c.logged;
    world.Step();
    ASSERT_TRUE(Manager().MaskRaycastPanel());
    EXPECT_FALSE(Manager().MaskRaycastPanel()->sceneObject()->activeSelf());
  }
}

TEST_F(UIManagerTest, TheMaskBlocksForItsTimeOfGameTimeDrawnLast) {
  UIManager::ShowMaskRayCastPanel(0.5f);
  // Sent before the panel exists. Both requests have to end up sharing one instance.
  UIManager::ShowMaskRayCastPanel(0.5f);
  ASSERT_TRUE(StepUntil(world, [&] { return static_cast<bool>(Manager().MaskRaycastPanel()); }, 60));
  world.Step();
  EXPECT_EQ(CanvasChildren(), std::vector<std::string>{"MaskRaycastPanel(Clone)"}) << "two early requests make one panel";
  const auto panel = Manager().MaskRaycastPanel()->sceneObject();
  EXPECT_TRUE(panel->activeSelf());
  // A new view joins the canvas after the panel, which must still come out as the last child.
  Show("Demo");
  world.Step();
  EXPECT_EQ(CanvasChildren().back(), "MaskRaycastPanel(Clone)");

  // It draws nothing and catches the pointer over the whole canvas.
  Manager().MaskRaycastPanel()->Rebuild();
  // No vertices means nothing visible, yet the two hits below show that the panel still catches
  // the pointer.
  EXPECT_EQ(Manager().MaskRaycastPanel()->mesh().currentVertCount(), 0);
  EXPECT_EQ(TopmostHit(engine::Vector2(540, 960)), panel);
  EXPECT_EQ(TopmostHit(engine::Vector2(1, 1)), panel);

  // Starts a fresh half second, so the count below does not depend on the frames already spent.
  UIManager::ShowMaskRayCastPanel(0.5f);
  engine::Time::SetTimeScale(0);
  // 64 frames of 1/64 s are one second of real time, twice the mask's duration; a timer on
  // unscaled time would have hidden the panel by now.
  world.Step(64);
  EXPECT_TRUE(panel->activeSelf()) << "game time stands still";
  engine::Time::SetTimeScale(1);
  // 31 frames make about 0.484 s, just short of 0.5; the next frame reaches 32/64 = 0.5 exactly.
  world.Step(31);
  EXPECT_TRUE(panel->activeSelf());
  world.Step(1);
  EXPECT_FALSE(panel->activeSelf()) << "32 frames of 1/64 s";
  EXPECT_EQ(TopmostHit(engine::Vector2(540, 960)), nullptr);
}

class UIManagerPlainMaskTest : public UIManagerTest {
 protected:
  // The fixture asks for this template during SetUp, which runs after construction, so the
  // override is in force when the bundle is built.
  std::string MaskPanelTemplate() const override { return R"({"name": "MaskRaycastPanel"})"; }
};

TEST_F(UIManagerPlainMaskTest, AMaskTemplateWithoutItsComponentIsNamed) {
  UIManager::ShowMaskRayCastPanel(1);
  // The missing component can be noticed after the template has loaded, so frames are stepped
  // until the error arrives.
  StepUntil(world, [&] { return !Texts(LogChannel::Error).empty(); }, 60);
  EXPECT_EQ(Texts(LogChannel::Error),
            std::vector<std::string>{"[MyLog]请使用UI空物体创建一个MaskRaycastPanel 在 Assets/Prefabs/UI/InnerView/ 文件夹下"});
  // The manager must not keep a panel it cannot use.
  EXPECT_FALSE(Manager().MaskRaycastPanel());
}

TEST_F(UIManagerTest, CanvasesAndCamerasAreFoundOnceEach) {
  const auto ui = engine::SceneObject::Find("Cameras/CameraUI")->GetComponent<engine::Camera>();
  const auto main = engine::SceneObject::Find("Cameras/Main Camera")->GetComponent<engine::Camera>();
  EXPECT_EQ(Manager().UICamera(), ui);
  EXPECT_EQ(Manager().MainCamera(), main);
  // Asked a second time to check that the remembered camera is the same as the one first found.
  EXPECT_EQ(Manager().UICamera(), ui);
  EXPECT_EQ(Manager().CanvasTs(), canvas->transform());
  EXPECT_EQ(Manager().SecondCanvasTs(), engine::SceneObject::Find("SecondCanvas")->transform());
  EXPECT_EQ(Manager().RectCanvasTs(), canvas->transform());
  EXPECT_EQ(Manager().RectSecondCanvasTs(), Manager().SecondCanvasTs());
  EXPECT_EQ(Manager().SceneTs(), BrimelFrame::ABFrame::ObjectManager::Instance()->mSceneTs());

  // A destroyed canvas is looked up again.
  engine::Object::DestroyImmediate(canvas);
  const auto next = engine::SceneObject::CreateUI("Canvas");
  EXPECT_EQ(Manager().CanvasTs(), next->transform());
  // The rect look-up must be renewed as well, and not go on pointing to the old canvas.
  EXPECT_EQ(Manager().RectCanvasTs(), next->transform());
}

TEST_F(UIManagerTest, TheApplicationPauseIsLoggedAndPassedOn) {
  std::vector<bool> passed;
  // The callback writes to a local vector, so the calls that trigger it have to happen within this
  // test.
  DeviceTool::AddAppPause(DeviceTool::AppPauseCallback(&passed, [&](bool pause) { passed.push_back(pause); }));
  Manager().OnApplicationPause(true);
  Manager().OnApplicationPause(false);
  EXPECT_TRUE(world.log->Contains(LogChannel::Info, "[MyLog]OnApplicationPause True"));
  EXPECT_TRUE(world.log->Contains(LogChannel::Info, "[MyLog]OnApplicationPause False"));
  // Each call is passed on once, with its own value and in order.
  EXPECT_EQ(passed, (std::vector<bool>{true, false}));
}

}  // namespace
