// Reward bursts from their template through the instance pool on the manual clock: the copies,
// the markers' fade and bounce, completion and the close of an earlier use; and the sold-item
// popup's bounces, label and fade.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/widgets/GetRewardItemItem.h"
#include "game/widgets/SellBoxLikeRewardItem.h"
#include "game/widgets/ShowGetRewardItem.h"
#include "tests/fixtures/WebPump.h"
#include "tests/game/widgets/RewardFixture.h"
#include "ui/effects/UIOutline.h"

namespace Vostrelin {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// flyTime 1.5 s: copies scatter for 0.5 s and then have 1.5 - 0.3 - 0.5 - 0.2 = 0.5 s at most to fly.
constexpr const char* kBurst = R"({
  "components": [{"type": "RectTransform"}, {"type": "Vostrelin.ShowGetRewardItem", "fields": {
      "flyTime": 1.5, "startSize": {"x": 1, "y": 1, "z": 1}, "endSize": {"x": 1, "y": 1, "z": 1}}}],
  "children": [
    {"name": "BagBg", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "ActivityPointObj", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "ParentObj", "components": [{"type": "RectTransform"}]},
    {"name": "PrototypeItem", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "GetRewardItemItem", "fields": {"minMoveTime": 0.25}}]}]})";

// Bursts come out of the instance pool by type, from the template registered here, and go back to
// it when they complete. A burst obtained later may therefore be one used before, so what Init and
// leaving the scene reset matters as much as what they show.
class RewardBurstsTest : public vostre::test::RewardFixture {
 protected:
  void AddTemplates() override { Template(PathOf("ShowGetRewardItem"), kBurst); }

  Ref<ShowGetRewardItem> Burst() { return Get<ShowGetRewardItem>(RewardItemType::GetReward); }
  // The copies are read from the parent in child order, so the result gives both their number and
  // their order. It is a snapshot of references: later moves among the children do not change it.
  static std::vector<Ref<GetRewardItemItem>> Copies(const Ref<ShowGetRewardItem>& burst) {
    std::vector<Ref<GetRewardItemItem>> copies;
    for (int32_t i = 0; i < burst->parentTra->childCount(); ++i) {
      copies.push_back(burst->parentTra->GetChild(i)->sceneObject()->GetComponent<GetRewardItemItem>());
    }
    return copies;
  }
  // This reads the alpha actually drawn, while bagAlpha() is the burst's own running value; the
  // fade test checks that the first follows the second.
  static float Alpha(const Ref<SceneObject>& marker) { return marker->GetComponent<engine::Image>()->color().a; }

  const Vector3 from{0, 0, 0};
  const Vector3 end{0, 600, 0};
  std::vector<std::string> heard;
};

TEST_F(RewardBurstsTest, TheCopyCountIsClampedAndTheSizeFactorComesFromTheAskedNumber) {
  struct Case {
    int32_t asked;
    int32_t copies;
    float factor;
  };
  // The number of copies is held between 1 and 30, and the factor falls from 1.6 to 1.2 once 10
  // are asked for. The cases sit on both sides of that step and beyond both ends.
  for (Case c : {Case{0, 1, 1.6f}, Case{-3, 1, 1.6f}, Case{9, 9, 1.6f}, Case{10, 10, 1.2f}, Case{45, 30, 1.2f}}) {
    auto burst = Burst();
    ASSERT_TRUE(burst);
    burst->Init(from, end, c.asked, MakeSprite("coin", 8, 8), 3);
    const auto copies = Copies(burst);
    ASSERT_EQ(static_cast<int32_t>(copies.size()), c.copies) << c.asked;
    EXPECT_EQ(copies.front()->transform()->localScale(), Vector3::One() * c.factor) << c.asked;
    // The end size is 0.6 times the same factor: 0.96 for up to 9 asked, 0.72 from 10 on.
    EXPECT_EQ(copies.front()->m_endSize, Vector3(0.6f, 0.6f, 0.6f) * c.factor) << c.asked;
    EXPECT_EQ(copies.front()->sceneObject()->GetComponent<engine::Image>()->sprite()->GetName(), "coin");
    EXPECT_FALSE(burst->PrototypeItem->activeSelf());
  }
}

TEST_F(RewardBurstsTest, TheChosenMarkerShowsAtTheEndPointAndFadesIn) {
  struct Case {
    int32_t choice;
    bool bag;
    bool activity;
  };
  // Choice 1 is the bag and 2 the activity marker; 3 shows neither, which is why the tests that
  // look only at the copies pass 3.
  for (Case c : {Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
    auto burst = Burst();
    burst->Init(from, end, 1, MakeSprite("coin", 8, 8), c.choice);
    EXPECT_EQ(burst->BagBgObj->activeSelf(), c.bag) << c.choice;
    EXPECT_EQ(burst->activityPointObj->activeSelf(), c.activity) << c.choice;
    const Ref<SceneObject> marker = c.bag ? burst->BagBgObj : c.activity ? burst->activityPointObj : Ref<SceneObject>();
    if (!marker) continue;
    EXPECT_EQ(marker->transform()->position(), end);
    // The marker is active from the start but fully transparent, so the fade-in has something to
    // raise.
    EXPECT_EQ(Alpha(marker), 0);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(burst->bagAlpha(), 1);
    EXPECT_FLOAT_EQ(Alpha(marker), 1);
    // The fade-out runs from flyTime - bagAlphaTime after the fade-in on, for bagAlphaTime.
    Seconds(0.875f);
    EXPECT_FLOAT_EQ(burst->bagAlpha(), 1);
    // 0.3 + 0.875 = 1.175 s was still short of the start at 1.5 - 0.3 = 1.2 s. This brings the
    // time to 1.35 s, halfway through a 0.3 s fade, hence 0.5; the tolerance allows for about one
    // frame.
    Seconds(0.175f);
    EXPECT_NEAR(burst->bagAlpha(), 0.5f, 0.06f);
  }
}

TEST_F(RewardBurstsTest, AMarkerAlreadyShownIsNeitherMovedNorFadedAgain) {
  auto burst = Burst();
  // Being active is what tells Init that a marker is already in use, so activating it by hand is
  // enough to make Init leave both its place and its fade alone.
  burst->BagBgObj->SetActive(true);
  burst->BagBgObj->transform()->SetPosition({7, 7, 0});
  burst->Init(from, end, 1, MakeSprite("coin", 8, 8), 1);
  EXPECT_EQ(burst->BagBgObj->transform()->position(), Vector3(7, 7, 0));
  Seconds(0.3f);
  EXPECT_EQ(burst->bagAlpha(), 0);
}

TEST_F(RewardBurstsTest, ACopyArrivesWithinItsBudgetEvenWhenTheRangeIsInverted) {
  struct Case {
    float flyTime;
    float fraction;
    float attackTime;
  };
  // Budget 1.5 - 0.3 - 0.5 - 0.2 = 0.5; at flyTime 1 the range [0.25, 0] collapses to 0.25.
  for (Case c : {Case{1.5f, 1, 0.5f}, Case{1.5f, 0, 0.25f}, Case{1, 1, 0.25f}, Case{1, 0, 0.25f}}) {
    auto burst = Burst();
    // Both the flight time and the draw have to be in place before Init, which settles attackTime
    // at once. The fraction picks a point between minMoveTime, 0.25, and the budget: 1 gives 0.5
    // and 0 gives 0.25.
    burst->flyTime = c.flyTime;
    random->fraction = c.fraction;
    burst->Init(from, end, 1, MakeSprite("coin", 8, 8), 1);
    EXPECT_FLOAT_EQ(Copies(burst).front()->attackTime(), c.attackTime) << c.flyTime << " " << c.fraction;
  }
}

TEST_F(RewardBurstsTest, EachCopyBouncesTheMarkersOnceWhenItLands) {
  random->fraction = 1;  // the copy flies for the whole 0.5 s it may and lands at 1.0 s
  auto burst = Burst();
  burst->Init(from, end, 1, MakeSprite("coin", 8, 8), 1);
  const auto copy = Copies(burst).front();
  const auto bag = burst->BagBgObj->transform();
  // The scatter takes 0.5 s and the flight 0.5 s, so the copy is just short of landing here. The
  // next 0.125 s leads to 1.0625 s, inside the 0.1 s rise of the bounce, where the scale is above
  // 1.
  Seconds(0.9375f);
  EXPECT_FALSE(copy->landed());
  Seconds(0.125f);
  EXPECT_TRUE(copy->landed());
  // A landed copy only stops being drawn; the object itself remains until the burst is cleared.
  EXPECT_FALSE(copy->sceneObject()->GetComponent<engine::Image>()->enabled());
  EXPECT_GT(bag->localScale().x, 1.0f);
  // Up to 1.1 in 0.1 s, back down over 0.1 s from 0.2 s after the landing, and no bounce after.
  Seconds(0.3125f);
  EXPECT_FLOAT_EQ(bag->localScale().x, 1);
  EXPECT_FLOAT_EQ(burst->activityPointObj->transform()->localScale().x, 1);
  Seconds(0.0625f);
  EXPECT_FLOAT_EQ(bag->localScale().x, 1);
}

TEST_F(RewardBurstsTest, TheBurstCompletesAtFlyTimeAndLeavingTheSceneClearsIt) {
  auto burst = Burst();
  burst->Init(from, end, 5, MakeSprite("coin", 8, 8), 1, [this] { heard.push_back("done"); });
  // One frame of 1/64 s before 1.5 s, so the next step of that length is the one that must
  // complete the burst.
  Seconds(1.484375f);
  EXPECT_TRUE(heard.empty());
  Seconds(0.015625f);
  EXPECT_EQ(heard, std::vector<std::string>{"done"});
  EXPECT_FALSE(burst->sceneObject()->activeSelf());
  EXPECT_EQ(Pooled(PathOf("ShowGetRewardItem")), 1u);
  // The copies are checked only after another step, once their destruction has taken effect.
  world.Step();
  EXPECT_EQ(burst->parentTra->childCount(), 0);
  EXPECT_FALSE(burst->BagBgObj->activeSelf());
  // The alpha goes back to 0 and the marker is hidden, so the next use of this pooled burst does
  // not find a marker that looks already shown.
  EXPECT_EQ(burst->bagAlpha(), 0);
  // The template stays for the next use.
  EXPECT_TRUE(burst->PrototypeItem);
}

TEST_F(RewardBurstsTest, CopiesDestroyedBeforeTheirFlightArePassedOver) {
  auto burst = Burst();
  burst->Init(from, end, 3, MakeSprite("coin", 8, 8), 1);
  // Hiding the burst straight after Init clears the copies while they are still scattering. The
  // time then runs past the moment they would have flown, and the empty error log shows that the
  // missing ones were skipped.
  burst->sceneObject()->SetActive(false);
  Seconds(1.5f);
  EXPECT_EQ(burst->parentTra->childCount(), 0);
  EXPECT_TRUE(world.log->Texts(engine::LogChannel::Error).empty());
}

TEST_F(RewardBurstsTest, TheCloseOfAnEarlierUseDoesNotHideTheBurstHandedOutAgain) {
  auto first = Burst();
  first->Init(from, end, 1, MakeSprite("coin", 8, 8), 3);
  Seconds(1.5f);
  ASSERT_FALSE(first->sceneObject()->activeSelf());
  // Within the 0.3 s after the completion the pool hands the same burst out again.
  auto second = Burst();
  // The test only means something if the pool really returns the same object, so this is asserted
  // before going on.
  ASSERT_EQ(second, first);
  second->Init(from, end, 1, MakeSprite("coin", 8, 8), 3, [this] { heard.push_back("second done"); });
  // The first use's close falls due 0.3 s after its completion, which is 0.3 s into the second
  // use. At 0.4 s that moment has passed and the burst must still be visible.
  Seconds(0.4f);
  EXPECT_TRUE(second->sceneObject()->activeSelf());
  // 0.4 + 1.1 makes 1.5 s, the second use's own flight time, so it completes on its own schedule.
  Seconds(1.1f);
  EXPECT_EQ(heard, std::vector<std::string>{"second done"});
}

TEST_F(RewardBurstsTest, TheDisruptedSortMovesEachCopyInChildOrderToADrawnPlace) {
  auto burst = Burst();
  burst->Init(from, end, 3, MakeSprite("coin", 8, 8), 3);
  const auto before = Copies(burst);
  burst->FunDisruptedSort();  // every draw is 0: each copy in turn goes first
  // With a, b, c as the children, moving a to the front changes nothing, moving b gives b, a, c,
  // and moving c gives c, b, a.
  EXPECT_EQ(Copies(burst), (std::vector<Ref<GetRewardItemItem>>{before[2], before[1], before[0]}));
}

TEST_F(RewardBurstsTest, FunCloseSelfHidesABurstThatOutlivesItsFlight) {
  auto burst = Burst();
  burst->Init(from, end, 1, MakeSprite("coin", 8, 8), 3);
  // A sequence killed from outside: no completion, so only the delayed close ends the burst.
  burst->sequence()->Kill(false);
  // The delayed close comes at flyTime + 0.3 = 1.8 s. At 1.75 s the burst is still shown, and the
  // next 0.0625 s takes it to 1.8125 s.
  Seconds(1.75f);
  EXPECT_TRUE(burst->sceneObject()->activeSelf());
  Seconds(0.0625f);
  EXPECT_FALSE(burst->sceneObject()->activeSelf());
}

TEST_F(RewardBurstsTest, ACopyTemplateUnderTheCopiesParentIsRefused) {
  auto root = SceneObject::CreateUI("Burst");
  // The root stays inactive until the children and PrototypeItem are in place, because the check
  // on the template runs at activation.
  root->SetActive(false);
  auto holder = SceneObject::CreateUI("ParentObj");
  holder->transform()->SetParent(root->transform(), false);
  auto prototype = SceneObject::CreateUI("PrototypeItem");
  prototype->transform()->SetParent(holder->transform(), false);
  prototype->AddComponent<GetRewardItemItem>();
  auto burst = root->AddComponent<ShowGetRewardItem>();
  burst->PrototypeItem = prototype;
  root->SetActive(true);
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Error,
                                  "ShowGetRewardItem: the copy template 'PrototypeItem' lies under the copies' parent; "
                                  "the burst spawns no copies"));
  burst->Init(from, end, 4, MakeSprite("coin", 8, 8), 3);
  EXPECT_EQ(holder->transform()->childCount(), 1);
  // Leaving the scene clears what lies under the copies' parent. Here that is the template itself,
  // which has to survive the clearing; the step gives a destruction time to take effect.
  root->SetActive(false);
  world.Step();
  EXPECT_TRUE(prototype);
}

// The popup stands on a ground line 10 below its start; its label carries an outline.
class SellPopupTest : public vostre::test::RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    random->fraction = 0.5f;  // straight up, speed 5.5
    auto holder = SceneObject::CreateUI("Holder");
    auto ground = SceneObject::CreateUI("Ground");
    ground->transform()->SetParent(holder->transform(), false);
    ground->transform()->SetLocalPosition({0, -10, 0});
    auto object = SceneObject::CreateUI("Popup");
    // The popup must be inactive when Show is first called, since Show launches only a popup that
    // is not yet active.
    object->SetActive(false);
    object->transform()->SetParent(holder->transform(), false);
    object->AddComponent<engine::Image>();
    auto label = SceneObject::CreateUI("Text");
    label->transform()->SetParent(object->transform(), false);
    label->AddComponent<engine::Text>();
    popup = object->AddComponent<SellBoxLikeRewardItem>();
    popup->uIOutline = label->AddComponent<BrimelFrame::UIOutline>();
    // The four colours all differ, so a label colour used for the outline, or a coin colour for
    // experience, cannot pass unnoticed.
    popup->color_exp = {0, 1, 0, 1};
    popup->color_coin = {1, 1, 0, 1};
    popup->colorOutline_exp = {0, 0, 1, 1};
    popup->colorOutline_coin = {1, 0, 0, 1};
  }

  Ref<engine::Text> Label() const { return popup->transform()->Find("Text")->sceneObject()->GetComponent<engine::Text>(); }
  // The tests wait for a number of bounces and not for a time, as the moment of a bounce depends
  // on the launch speed.
  bool StepUntilBounces(int32_t bounces) {
    return vostre::test::StepUntil(world, [&] { return popup->bounceCount() >= bounces; });
  }

  Ref<SellBoxLikeRewardItem> popup;
  std::vector<std::string> heard;
};

TEST_F(SellPopupTest, TheExperienceItemTakesTheExperienceColoursEveryOtherTheCoinColours) {
  struct Case {
    int32_t item;
    engine::Color label;
    engine::Color outline;
  };
  // Item 10007 alone takes the experience colours; 10002 and an unrelated 1 both get the coin
  // ones. From the second case on the popup is already active, so this also relies on Show
  // recolouring a running popup.
  for (Case c : {Case{10007, {0, 1, 0, 1}, {0, 0, 1, 1}}, Case{10002, {1, 1, 0, 1}, {1, 0, 0, 1}},
                 Case{1, {1, 1, 0, 1}, {1, 0, 0, 1}}}) {
    popup->Show(25, c.item, MakeSprite("coin", 8, 8), nullptr);
    EXPECT_EQ(Label()->text(), "+25");
    EXPECT_EQ(Label()->color(), c.label) << c.item;
    EXPECT_EQ(popup->uIOutline->OutlineColor(), c.outline) << c.item;
    EXPECT_FALSE(Label()->sceneObject()->activeSelf());
    EXPECT_EQ(popup->transform()->localScale(), Vector3(0.8f, 0.8f, 0.8f));
  }
}

TEST_F(SellPopupTest, ThreeBouncesThenTheLabelRisesFadesAndThePopupHidesAndCallsBack) {
  popup->Show(3, 10002, MakeSprite("coin", 8, 8), [this] { heard.push_back("done"); });
  EXPECT_FLOAT_EQ(popup->speed(), 5.5f);
  ASSERT_TRUE(StepUntilBounces(1));
  EXPECT_FALSE(Label()->sceneObject()->activeSelf());
  // The first bounce is counted with the popup at height 0, where it started, and not at the
  // ground line's -10.
  EXPECT_EQ(popup->transform()->localPosition().y, 0);
  ASSERT_TRUE(StepUntilBounces(3));
  EXPECT_TRUE(Label()->sceneObject()->activeSelf());
  // After the third bounce the popup itself rests here; from now on only the label moves, rising
  // towards 200.
  const float landing = popup->transform()->localPosition().y;
  Seconds(1);
  EXPECT_EQ(popup->transform()->localPosition().y, landing);
  EXPECT_NEAR(Label()->transform()->localPosition().y, 200, 4);
  Seconds(0.2f);
  EXPECT_NEAR(Label()->color().a, 0, 0.02f);
  EXPECT_NEAR(popup->score(), 0, 0.02f);
  EXPECT_NEAR(popup->uIOutline->OutlineColor().a, 0, 0.02f);
  // The fade is over at about 1.2 s, but the callback waits longer: at 1.3875 s after the last
  // bounce it has not come, and at 1.41875 s it has.
  Seconds(0.1875f);
  EXPECT_TRUE(heard.empty());
  Seconds(0.03125f);
  EXPECT_EQ(heard, std::vector<std::string>{"done"});
  EXPECT_FALSE(popup->sceneObject()->activeSelf());
}

TEST_F(SellPopupTest, ShowOnAnActivePopupChangesItsLabelButDoesNotLaunchAgain) {
  popup->Show(3, 10002, MakeSprite("coin", 8, 8), [this] { heard.push_back("first"); });
  ASSERT_TRUE(StepUntilBounces(1));
  const float speed = popup->speed();
  // A different draw would give a new launch another speed, so the unchanged speed and bounce
  // count below show that no launch took place.
  random->fraction = 0;
  popup->Show(9, 10007, MakeSprite("exp", 8, 8), [this] { heard.push_back("second"); });
  EXPECT_EQ(popup->bounceCount(), 1);
  EXPECT_EQ(popup->speed(), speed);
  EXPECT_EQ(Label()->text(), "+9");
  ASSERT_TRUE(StepUntilBounces(3));
  Seconds(1.5f);
  // The second Show replaced the callback, so the first one is dropped without being called.
  EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

}  // namespace
}  // namespace Vostrelin
