// The hero cards and panel, the chapter and grail widgets, and the small selection widgets, each
// driven as the engine drives it: pointer events through the engine's delivery, input through the
// input script, tweens and particle stops on the manual clock.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/events/EventDelivery.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MsgDispatcher.h"
#include "game/widgets/ChapterWidgets.h"
#include "game/widgets/GrailWidgets.h"
#include "game/widgets/HeroCards.h"
#include "game/widgets/SelectionWidgets.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/TweenManager.h"
#include "support/lang/Box.h"
#include "tests/assets/abframe/ObjectManagerFixture.h"
#include "tests/fixtures/TestWorld.h"

namespace Vostrelin {
namespace {

using BrimelFrame::MsgDispatcher;
using BrimelFrame::MsgType;
using engine::EventDelivery;
using engine::PointerEventData;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Each test builds its widget by hand on bare UI objects, sets the references a template would
// set, and then moves the world forward explicitly. Between steps no time passes, so a value read
// right after a call is what that call did at once, and a value read after Seconds or Step is what
// the tweens or the per-frame update made of it.
class HeroWidgetsTest : public ::testing::Test {
 protected:
  // The tween manager is shared by all tests, and some end with a tween still running, such as the
  // light's pulse. Clearing it here happens before the member t is destroyed, so no tween outlives
  // the world or leaks into the next test.
  ~HeroWidgetsTest() override { runtime::tween::TweenManager::Default().Clear(); }

  static Ref<SceneObject> Child(const char* name, const Ref<SceneObject>& parent) {
    auto object = SceneObject::CreateUI(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
  }
  static PointerEventData At(float x, float y = 0) {
    PointerEventData data;
    data.position = Vector2(x, y);
    return data;
  }
  // Seconds on the manual clock, in 1/64 s frames.
  void Seconds(float seconds) { t.Step(static_cast<int32_t>(seconds * 64 + 0.5f)); }

  vostre::test::TestWorld t;
};

TEST_F(HeroWidgetsTest, CardsShowThemselvesWithTheirTexts) {
  auto owned = SceneObject::CreateUI("Owned");
  // The card starts hidden so that the activation done by Init can be seen; the other two cards
  // below are set up the same way.
  owned->SetActive(false);
  auto getRoot = owned->AddComponent<Hero::GetRoot>();
  getRoot->textLevel = Child("Level", owned)->AddComponent<engine::Text>();
  getRoot->selectedIcon = Child("Selected", owned)->AddComponent<engine::Image>();

  getRoot->Init(12, true, 5);
  EXPECT_TRUE(owned->activeSelf());
  EXPECT_EQ(getRoot->textLevel->text(), "<size=57>12</size>级");
  EXPECT_TRUE(getRoot->selectedIcon->sceneObject()->activeSelf());
  // A second Init on the same card must undo the first: the icon that was shown for true has to go
  // off again for false.
  getRoot->Init(3, false, 0);
  EXPECT_EQ(getRoot->textLevel->text(), "<size=57>3</size>级");
  EXPECT_FALSE(getRoot->selectedIcon->sceneObject()->activeSelf());

  auto notOwned = SceneObject::CreateUI("NotOwned");
  notOwned->SetActive(false);
  auto unGetRoot = notOwned->AddComponent<Hero::UnGetRoot>();
  unGetRoot->textLevel = Child("Level", notOwned)->AddComponent<engine::Text>();
  unGetRoot->Init(7);
  EXPECT_TRUE(notOwned->activeSelf());
  EXPECT_EQ(unGetRoot->textLevel->text(), "7");

  auto locked = SceneObject::CreateUI("Locked");
  locked->SetActive(false);
  auto unlockRoot = locked->AddComponent<Hero::UnlockRoot>();
  unlockRoot->textLevel = Child("Level", locked)->AddComponent<engine::Text>();
  unlockRoot->Init(3);
  EXPECT_TRUE(locked->activeSelf());
  EXPECT_EQ(unlockRoot->textLevel->text(), "第3章开放");
  // The string overload shows its text unchanged, markup included, while the number overload above
  // puts the chapter number into a sentence.
  unlockRoot->Init(std::string("<color=red>VIP</color>"));
  EXPECT_EQ(unlockRoot->textLevel->text(), "<color=red>VIP</color>");
}

TEST_F(HeroWidgetsTest, TheAttributePanelShrinksAwayAndComesBackAtFullSize) {
  auto object = SceneObject::CreateUI("HeroInfo");
  auto panel = object->AddComponent<Hero::HeroInfomationPanel>();
  panel->root = Child("root", object)->transform();

  panel->OnBtnCloseClick();
  // 0.15 * 64 + 0.5 is 10.1, so this runs 10 frames, or 0.15625 s, and lands in the middle of the
  // shrink. The object has to stay active until the shrink is over, or it would vanish without
  // being seen to shrink.
  Seconds(0.15f);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_LT(panel->root->localScale().x, 1);
  EXPECT_GT(panel->root->localScale().x, 0);
  // 20 frames, 0.3125 s in all, are enough to finish. The scale is put back to 1 along with the
  // hiding; otherwise the panel would be invisible the next time it is activated.
  Seconds(0.15f);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(panel->root->localScale(), Vector3(1, 1, 1));
}

TEST_F(HeroWidgetsTest, AChapterDragToTheLeftIsNextAndAnyOtherIsPrevious) {
  auto object = SceneObject::CreateUI("Chapter");
  auto chapter = object->AddComponent<ChapterImage>();
  auto drag = [&](float from, float to) {
    // The pointer also travels from y 10 to y 80 in each drag, so the outcome has to come from x
    // alone.
    PointerEventData begin = At(from, 10);
    PointerEventData end = At(to, 80);
    EventDelivery::BeginDrag(object, begin);
    EventDelivery::Drag(object, end);
    EventDelivery::EndDrag(object, end);
  };
  drag(300, 100);  // no listeners yet: skipped
  std::vector<std::string> calls;
  chapter->next.AddListener([&] { calls.push_back("next"); });
  chapter->previous.AddListener([&] { calls.push_back("previous"); });

  drag(300, 100);
  // A drag that ends at the x where it began counts as previous, since only an end further left
  // than the start is next.
  drag(100, 100);
  drag(100, 300);
  EXPECT_EQ(calls, (std::vector<std::string>{"next", "previous", "previous"}));
}

TEST_F(HeroWidgetsTest, TheChapterLightPulsesFromDarkWhileShown) {
  auto object = SceneObject::CreateUI("Light");
  // The object is inactive while the widget and its image are put together, so the pulse begins at
  // the activation below, once lightImage is set.
  object->SetActive(false);
  auto light = object->AddComponent<ChapterOnlyLight>();
  light->lightImage = object->AddComponent<engine::Image>();
  light->lightImage->SetColor(engine::Color(0.2f, 0.3f, 0.4f, 0.9f));

  object->SetActive(true);
  // Activation replaces the image's own colour at once: 0.2, 0.3, 0.4 at alpha 0.9 becomes white
  // at alpha 0, before a frame has run.
  EXPECT_EQ(light->lightImage->color(), engine::Color(1, 1, 1, 0));
  Seconds(1.5f);
  EXPECT_NEAR(light->lightImage->color().a, 0.5f, 1e-5f);  // in-out cubic is half-way at half time
  Seconds(1.5f);
  EXPECT_NEAR(light->lightImage->color().a, 1, 1e-4f);
  Seconds(3);
  EXPECT_NEAR(light->lightImage->color().a, 0, 1e-4f);  // and back
  // One rise takes 3 s and one fall another 3 s, so this is 0.75 s into the second rise. A quarter
  // of the way, in-out cubic gives 4 * 0.25^3, about 0.06: small, but clearly not the 0 of a fresh
  // start.
  Seconds(0.75f);
  const float shown = light->lightImage->color().a;
  EXPECT_GT(shown, 0);

  object->SetActive(false);
  // Hiding has to end the tween and not just the drawing: a whole second passes and the alpha
  // stays where it was.
  Seconds(1);
  EXPECT_EQ(light->lightImage->color().a, shown);
  EXPECT_FALSE(runtime::tween::IsTweening(light->lightImage));
  // Shown again, it starts over from dark.
  object->SetActive(true);
  EXPECT_EQ(light->lightImage->color().a, 0);
}

TEST_F(HeroWidgetsTest, AGrailSwipeLongerThanTwentySendsTheRollDirection) {
  struct Swipe {
    float d;
    std::optional<bool> sent;
  };
  // The distance must exceed 20 in either direction, so exactly 20 and -20 send nothing. From 500
  // to 479 sends true, and from 500 to 521 sends false.
  const Swipe swipes[] = {{20, std::nullopt}, {-20, std::nullopt}, {0, std::nullopt}, {-21, true}, {21, false}};
  auto object = SceneObject::CreateUI("Grail");
  object->AddComponent<GrailPanelRoller>();
  std::vector<bool> sent;
  MsgDispatcher::Register(MsgType::ChangeGrailRoll,
                          [&](const support::lang::Box& roll, const support::lang::Box&, const support::lang::Box&) {
                            sent.push_back(support::lang::UnboxOr<bool>(roll, false));
                          });
  for (const Swipe& swipe : swipes) {
    SCOPED_TRACE(swipe.d);
    sent.clear();
    PointerEventData down = At(500);
    PointerEventData up = At(500 + swipe.d);
    EventDelivery::PointerDown(object, down);
    EventDelivery::PointerUp(object, up);
    // The whole list is compared, so a swipe that sent its message twice would fail as well as one
    // that sent the wrong direction.
    EXPECT_EQ(sent, swipe.sent ? std::vector<bool>{*swipe.sent} : std::vector<bool>{});
  }
  // The dispatcher is static and the listener holds a reference to the local vector, so it must be
  // removed before the test returns.
  MsgDispatcher::UnRegisterAll(MsgType::ChangeGrailRoll);
}

TEST_F(HeroWidgetsTest, AllSelectShowsOneStatePerKnownStatus) {
  struct Status {
    int32_t status;
    bool tick;
    bool mark;
  };
  // Each from both marks shown; 5 leaves them as they were.
  const Status statuses[] = {{0, false, false}, {1, false, true}, {2, true, false}, {5, true, true}};
  auto object = SceneObject::CreateUI("AllSelect");
  auto all = object->AddComponent<AllSelect>();
  all->tick = Child("tick", object);
  all->mark = Child("mark", object);
  for (const Status& s : statuses) {
    SCOPED_TRACE(s.status);
    // Without this reset the row for 5 would see what status 2 left behind, and could not tell
    // "unchanged" from "hidden".
    all->tick->SetActive(true);
    all->mark->SetActive(true);
    all->SetStatus(s.status);
    // The number is stored even when it is not one of the known states.
    EXPECT_EQ(all->status, s.status);
    EXPECT_EQ(all->tick->activeSelf(), s.tick);
    EXPECT_EQ(all->mark->activeSelf(), s.mark);
  }
}

TEST_F(HeroWidgetsTest, SkillTipsCloseOnTheFirstPressOrTouch) {
  auto object = SceneObject::CreateUI("SkillTips");
  auto tips = object->AddComponent<SkillTips>();
  tips->Show(101, Vector3(1, 2, 0));
  // Frames without input leave the tips open, so the later closes can be put down to the input
  // alone.
  t.Step(3);
  EXPECT_TRUE(object->activeSelf());

  engine::Input::Script().PressMouseButton(0);
  t.Step();
  EXPECT_FALSE(object->activeSelf());

  // Activating the object is enough to open the tips again for the next check; Show is not needed,
  // and the close has not used up the widget.
  object->SetActive(true);
  t.Step();  // the button is held, not pressed again
  EXPECT_TRUE(object->activeSelf());
  engine::Input::Script().ReleaseMouseButton(0);
  engine::Input::Script().BeginTouch(3, Vector2(5, 5));  // the first finger is a press of the primary button
  t.Step();
  EXPECT_FALSE(object->activeSelf());

  object->SetActive(true);
  t.Step();  // the finger rests
  EXPECT_TRUE(object->activeSelf());
  // The first finger is still down, so there is no new press of the primary button in this frame
  // and the close has to come from the touch itself.
  engine::Input::Script().BeginTouch(4, Vector2(9, 9));  // a second finger: a touch alone
  t.Step();
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(HeroWidgetsTest, UpgradeEffectPlaysTheStateWhenItHasAnAnimatorThenTheParticles) {
  auto object = SceneObject::Create("Upgrade");
  auto effect = object->AddComponent<UpgradeEffect>();
  effect->particleSystem = object->AddComponent<engine::ParticleSystem>();
  effect->stateName = "LevelUp";
  // With no animator set, Play skips the state and still starts the particles.
  effect->Play();
  EXPECT_EQ(effect->particleSystem->playCount(), 1);

  effect->anim = object->AddComponent<engine::Animator>();
  effect->Play();
  EXPECT_EQ(effect->anim->playedStates(), std::vector<std::string>{"LevelUp"});
  EXPECT_EQ(effect->particleSystem->playCount(), 2);
  EXPECT_TRUE(effect->particleSystem->isPlaying());
}

TEST_F(HeroWidgetsTest, TheSelectIconPopsInToTheSizeItFirstHad) {
  auto object = SceneObject::CreateUI("Select");
  object->SetActive(false);
  // The scale is set before the first activation, because that is the size the icon treats as its
  // own. With 2, 2, 1 rather than 1, 1, 1 a pop that assumed unit scale would be caught.
  object->transform()->SetLocalScale(Vector3(2, 2, 1));
  object->AddComponent<SelectIcon>();

  object->SetActive(true);
  // 1.2 times 2, 2, 1 is 2.4, 2.4, 1.2, and it applies at once on activation.
  EXPECT_EQ(object->transform()->localScale(), Vector3(2.4f, 2.4f, 1.2f));
  Seconds(0.2f);
  EXPECT_EQ(object->transform()->localScale(), Vector3(2, 2, 1));

  // Shown again in the middle of a pop: the new pop starts from 1.2 times the first size and ends on it.
  object->SetActive(false);
  object->SetActive(true);
  // 6 frames, 0.09375 s, leave the scale somewhere between the two sizes. If the next activation
  // took that as the base size, the icon would drift further with each interrupted pop.
  Seconds(0.1f);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(object->transform()->localScale(), Vector3(2.4f, 2.4f, 1.2f));
  Seconds(0.25f);
  EXPECT_EQ(object->transform()->localScale(), Vector3(2, 2, 1));

  // The pops do not pile up: each activation ends the one before.
  object->SetActive(false);
  object->SetActive(true);
  Seconds(0.05f);
  object->SetActive(false);
  object->SetActive(true);
  // Kill reports how many tweens it ended on this transform: one, although the icon was activated
  // twice in a row.
  EXPECT_EQ(runtime::tween::Kill(object->transform()), 1);
}

// The grail skill particle goes back to the instance pool when its system stops.
class GrailParticleTest : public vostre::test::ObjectManagerFixture {
 protected:
  static constexpr const char* kSkill = "Assets/Effect/GodEquip/SkillPar.prefab";

  void AddTemplates() override {
    Template(kSkill, R"({"components": [{"type": "ParticleSystem", "fields": {"stopAction": 3}},
                                         {"type": "Vostrelin.GodEquipSkilElParGo"}]})");
  }
};

TEST_F(GrailParticleTest, AStopWhileActiveIsPooledAndAStopWhileInactiveIsNot) {
  Ref<SceneObject> skill = Make(kSkill);
  ASSERT_TRUE(skill);
  auto particles = skill->GetComponent<engine::ParticleSystem>();
  ASSERT_TRUE(skill->GetComponent<GodEquipSkilElParGo>());
  particles->Play();
  particles->Stop();
  world.Step();
  EXPECT_EQ(skill->transform()->parent(), Pool().mRecycleTs());
  EXPECT_FALSE(skill->activeInHierarchy());
  // Getting the very same object back shows that it was pooled and not destroyed.
  EXPECT_EQ(Make(kSkill), skill);

  Ref<SceneObject> holder = SceneObject::Create("Holder");
  skill->transform()->SetParent(holder->transform(), false);
  // The particle's own active flag stays true while its parent is switched off, so it is inactive
  // only through the hierarchy. That is the case in which the stop must leave it under the holder.
  skill->SetActive(true);
  holder->SetActive(false);
  particles->Play();
  particles->Stop();
  world.Step();
  EXPECT_EQ(skill->transform()->parent(), holder->transform());
  EXPECT_TRUE(skill->activeSelf());

  // The message itself, delivered directly, checks the same.
  holder->SetActive(true);
  // No step follows, so the return to the pool happens inside the delivery itself.
  EXPECT_EQ(EventDelivery::ParticleSystemStopped(skill), 1);
  EXPECT_EQ(skill->transform()->parent(), Pool().mRecycleTs());
}

}  // namespace
}  // namespace Vostrelin
