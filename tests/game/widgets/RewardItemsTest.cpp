// Reward icons from their templates through the instance pool, flown on the manual clock: the
// fly-out and its stagger, restarts, the strength bounce, icon sizes, the diamond's message and
// the return to the pool.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "framework/MsgDispatcher.h"
#include "game/widgets/EquipmentItem.h"
#include "game/widgets/IconRewardItems.h"
#include "game/widgets/RewardItemKinds.h"
#include "game/widgets/StrengthItem.h"
#include "support/lang/Box.h"
#include "tests/game/widgets/RewardFixture.h"

namespace Vostrelin {
namespace {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// Flights of whole 1/64 s steps: a fly-out of 0.5 s (linear, 100 units along +x), a flight of 1 s.
constexpr const char* kTuning =
    R"("flyOutTime": 0.5, "flyTime": 1, "minFlyOutDistance": 100, "maxFlyOutDistance": 100, "easeType": 0,)"
    R"( "delayTiem": 0.05, "startSize": {"x": 1, "y": 1, "z": 1}, "endSize": {"x": 0.5, "y": 0.5, "z": 0.5})";

// Joins one widget component and its tuning into template JSON. `extra` goes in straight after
// kTuning, so it must start with a comma, and it may repeat a key: StrengthItem gives "flyOutTime"
// a second time, and the strength tests count on the later 0.25 replacing 0.5.
std::string Widget(const std::string& type, const std::string& extra = "", const std::string& children = "[]") {
  return R"({"components": [{"type": "RectTransform"}, {"type": ")" + type + R"(", "fields": {)" + kTuning + extra +
         R"(}}], "children": )" + children + "}";
}

class RewardItemsTest : public vostre::test::RewardFixture {
 protected:
  // Marrow gets no template here on purpose: the null test asks for it. A template added for that
  // kind would take away the missing-file case.
  void AddTemplates() override {
    Template(PathOf("CoinItem"), Widget("Vostrelin.CoinItem"));
    Template(PathOf("DiamondItem"), Widget("Vostrelin.DiamondItem"));
    Template(PathOf("AchievementItem"), Widget("Vostrelin.AchievementRewardItem"));
    Template(PathOf("StrengthItem"), Widget("Vostrelin.StrengthItem", R"(, "isStartFight": true, "flyOutTime": 0.25)"));
    // The "icon" field refers to its target by id: {"object": 2} is the child with id 2, whose
    // Image becomes the widget's icon. Change both numbers together.
    Template(PathOf("HeroItem"), Widget("Vostrelin.GetHeroItem", R"(, "icon": {"object": 2})",
                                        R"([{"name": "Icon", "id": 2, "components": [{"type": "RectTransform"}, {"type": "Image"}]}])"));
    Template(PathOf("FunctionItem"), Widget("Vostrelin.FunctionItem", R"(, "icon": {"object": 2})",
                                            R"([{"name": "Icon", "id": 2, "components": [{"type": "RectTransform"}, {"type": "Image"}]}])"));
    // No field points at the "Item" child, so `item`, which the equipment test needs, has to be
    // filled by code and not by the template.
    Template(PathOf("EquipmentItem"),
             Widget("Vostrelin.EquipmentItem", "", R"([{"name": "Item", "components": [{"type": "RectTransform"}]}])"));
    // A template whose root lacks the widget.
    Template(PathOf("SoulItem"), R"({"components": [{"type": "RectTransform"}]})");
  }

  Vector3 Position(const Ref<RewardItem>& item) const { return item->transform()->position(); }
  // True only for exactly one pooled instance at the path. The call is qualified because this
  // overload hides the fixture's, and a std::string would not convert to const char*.
  bool Pooled(const char* name) const { return ObjectManagerFixture::Pooled(PathOf(name)) == 1; }

  // Callbacks and messages append here in the order they run, so one comparison checks both their
  // number and their sequence.
  std::vector<std::string> heard;
};

TEST_F(RewardItemsTest, KindsLoadTheirTemplatesUnderTheCanvasAtScaleOne) {
  // With no parent given the item must land under the fixture's canvas; the hero below names a
  // holder and must stay out of the canvas's own children.
  auto achievement = Get<AchievementRewardItem>(RewardItemType::Achievemnet);
  ASSERT_TRUE(achievement);
  EXPECT_EQ(achievement->rewardType(), RewardItemType::Achievemnet);
  EXPECT_EQ(achievement->transform()->parent(), canvas->transform());
  EXPECT_EQ(achievement->transform()->localScale(), Vector3::One());
  EXPECT_EQ(Refs(PathOf("AchievementItem")), 1);

  auto holder = engine::SceneObject::CreateUI("Holder");
  auto hero = Get<GetHeroItem>(RewardItemType::Hero, holder->transform());
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->transform()->parent(), holder->transform());
  EXPECT_EQ(Refs(PathOf("HeroItem")), 1);
}

TEST_F(RewardItemsTest, AMissingTemplateAnUnknownKindOrAWidgetlessTemplateYieldNull) {
  // Three ways to get null before any instance exists: a kind without a template, and the values
  // 14 and -1, for which the factory has no kind. The child count then shows that nothing was left
  // under the canvas.
  EXPECT_FALSE(Get<RewardItem>(RewardItemType::Marrow));
  EXPECT_FALSE(Get<RewardItem>(static_cast<RewardItemType>(14)));
  EXPECT_FALSE(Get<RewardItem>(static_cast<RewardItemType>(-1)));
  EXPECT_TRUE(canvas->transform()->childCount() == 0);

  // Here the template does load, but its root has no reward widget. The instance must go back to
  // the pool rather than stay in the scene, and the error has to name the path.
  EXPECT_FALSE(Get<RewardItem>(RewardItemType::Soul));
  EXPECT_TRUE(Pooled("SoulItem"));
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Error,
                                  "RewardItemFactory: the template " + PathOf("SoulItem") + " has no reward widget"));
}

TEST_F(RewardItemsTest, TheFlyOutLastsFlyOutTimePlusTheStaggerOfTheDelay) {
  struct Case {
    float delay;
    float flyOut;
  };
  // A delay of 3 stretches the fly-out from 0.5 s to 0.8 s; the flight of 1 s after it stays the
  // same.
  for (Case c : {Case{0, 0.5f}, Case{3, 0.8f}}) {
    auto coin = Get<CoinItem>(RewardItemType::Coin);
    ASSERT_TRUE(coin);
    coin->Init({0, 0, 0}, {100, 300, 0}, c.delay);
    Seconds(c.flyOut - 0.0625f);
    // Just before the end the coin must still be on its way: with no delay, 0.4375 of 0.5 s at
    // linear ease gives x = 87.5. The bound of 99 leaves room for the stretched case.
    EXPECT_LT(Position(coin).x, 99.0f) << c.delay;
    Seconds(0.0625f);
    // The fly-out ends at exactly (100, 0, 0) because the circle point is (1, 0) and the smallest
    // and largest distance are both 100, so no random draw can move it.
    EXPECT_EQ(Position(coin), Vector3(100, 0, 0)) << c.delay;
    Seconds(1);
    EXPECT_EQ(Position(coin), Vector3(100, 300, 0)) << c.delay;
    EXPECT_EQ(coin->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(coin->sceneObject()->activeSelf()) << c.delay;
    EXPECT_TRUE(Pooled("CoinItem"));
  }
}

TEST_F(RewardItemsTest, ASecondInitStartsOverAndOnlyTheNewerCallbackRunsOnce) {
  auto coin = Get<CoinItem>(RewardItemType::Coin);
  coin->Init({0, 0, 0}, {0, 300, 0}, 0, [this] { heard.push_back("first"); });
  Seconds(0.75f);
  // The restart comes 0.75 s in, after the 0.5 s fly-out and a quarter of the flight. The coin
  // must jump to the new start within the call, before any step.
  coin->Init({50, 50, 0}, {0, 300, 0}, 0, [this] { heard.push_back("second"); });
  EXPECT_EQ(Position(coin), Vector3(50, 50, 0));
  // A full run is 0.5 + 1 = 1.5 s counted from the second Init: 1.4375 s is still too early, and
  // the last 0.0625 s completes it.
  Seconds(1.4375f);
  EXPECT_TRUE(heard.empty());
  Seconds(0.0625f);
  EXPECT_EQ(heard, std::vector<std::string>{"second"});
  Seconds(2);
  EXPECT_EQ(heard.size(), 1u);
  // Completing once more by hand must find no callback left, so the callback is dropped when it
  // runs and not merely guarded by the end of the flight.
  coin->OnComplete();
  EXPECT_EQ(heard.size(), 1u);
}

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_LT((actual - expected).Magnitude(), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

// The sums of the steps come within a float rounding of 0.55, 0.65 and 0.75 s: the checks look a
// hundredth of a second early or late.
TEST_F(RewardItemsTest, StrengthAtTheFightLandsWithTwoSwellsInTheSameTotalTime) {
  auto strength = Get<StrengthItem>(RewardItemType::Strength);
  // The run has 0.25 s of fly-out and 0.5 s of flight, 0.75 s in all. The two swells take the last
  // 0.2 s out of the flight time, so the icon lands after 0.25 + 0.3 = 0.55 s, is at 1.8 at 0.65 s
  // and ends at 1.6 at 0.75 s.
  strength->flyTime = 0.5f;
  strength->Init({0, 0, 0}, {0, 300, 0}, 0, [this] { heard.push_back("done"); });
  Seconds(0.25f + 0.3f);
  ExpectNear(Position(strength), Vector3(0, 300, 0));
  ExpectNear(strength->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
  Seconds(0.1f);
  ExpectNear(strength->transform()->localScale(), Vector3(1.8f, 1.8f, 1.8f));
  // These two waits look at 0.74 s and 0.76 s, either side of the end at 0.75 s.
  Seconds(0.09f);
  EXPECT_TRUE(heard.empty());
  Seconds(0.02f);
  ExpectNear(strength->transform()->localScale(), Vector3(1.6f, 1.6f, 1.6f));
  EXPECT_EQ(heard, std::vector<std::string>{"done"});
}

TEST_F(RewardItemsTest, AStrengthFlightShorterThanItsSwellsArrivesAtOnceAfterTheFlyOut) {
  auto strength = Get<StrengthItem>(RewardItemType::Strength);
  // 0.125 s is less than the 0.2 s the swells need, which leaves no time for travelling: the icon
  // has to be at the target at the first look after the fly-out, not at some point in between.
  strength->flyTime = 0.125f;
  strength->Init({0, 0, 0}, {0, 300, 0}, 0, [this] { heard.push_back("done"); });
  Seconds(0.25f + 0.0625f);
  EXPECT_EQ(Position(strength), Vector3(0, 300, 0));
  // This reaches 0.5 s, past the 0.25 s fly-out plus 0.2 s of swells, so the callback is due even
  // though flyTime alone would have ended at 0.375 s.
  Seconds(0.1875f);
  EXPECT_EQ(heard, std::vector<std::string>{"done"});
}

TEST_F(RewardItemsTest, TheIconSizeSizesTheRectElseTheIconTakesItsNativeSize) {
  auto function = Get<FunctionItem>(RewardItemType::Function);
  ASSERT_TRUE(function && function->icon);
  // A size of (1, 1) counts as no size: the icon takes the sprite's own 64 by 48. The scale passed
  // here, not the template's endSize, is the one the flight ends on.
  function->Init({0, 0, 0}, {0, 300, 0}, 3, MakeSprite("lock", 64, 48), {2, 2, 2}, Vector2(1, 1));
  EXPECT_EQ(function->icon->rectTransform()->rect().Size(), Vector2(64, 48));
  EXPECT_EQ(function->icon->sprite()->GetName(), "lock");
  // No fly-out, whatever the delay.
  Seconds(1);
  EXPECT_EQ(Position(function), Vector3(0, 300, 0));
  EXPECT_EQ(function->transform()->localScale(), Vector3(2, 2, 2));

  auto other = Get<FunctionItem>(RewardItemType::Function);
  ASSERT_TRUE(other && other->icon);
  // The icon is compared with its own earlier size, so the check holds whatever size the instance
  // brings along. A real size such as 120 by 120 goes to the widget's rect and leaves the icon
  // alone.
  const Vector2 iconBefore = other->icon->rectTransform()->rect().Size();
  other->Init({0, 0, 0}, {0, 300, 0}, 0, MakeSprite("gift", 64, 48), {1, 1, 1}, Vector2(120, 120));
  EXPECT_EQ(other->transform().Cast<engine::RectTransform>()->rect().Size(), Vector2(120, 120));
  EXPECT_EQ(other->icon->rectTransform()->rect().Size(), iconBefore);
}

TEST_F(RewardItemsTest, TheHeroFlightDropsACallbackThatAKilledFlightLeft) {
  auto hero = Get<GetHeroItem>(RewardItemType::Hero);
  // The base Init is called by its qualified name because the hero's own Init takes a number in
  // place of the callback. That is how a callback can be pending when the hero's Init takes over
  // 0.25 s later; it must not fire when the new flight ends.
  hero->RewardItem::Init({0, 0, 0}, {0, 300, 0}, 0, [this] { heard.push_back("stale"); });
  Seconds(0.25f);
  hero->Init({0, 0, 0}, {0, 300, 0}, 0, 7);
  Seconds(1);
  EXPECT_EQ(Position(hero), Vector3(0, 300, 0));
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(Pooled("HeroItem"));
}

TEST_F(RewardItemsTest, TheDiamondCallsBackThenSendsItsCountThenGoesToThePool) {
  auto diamond = Get<DiamondItem>(RewardItemType::Diamond);
  BrimelFrame::MsgDispatcher::Register(BrimelFrame::MsgType::OnGetAnimEnd,
                                       [&](const support::lang::Box& first, const support::lang::Box&,
                                           const support::lang::Box&) {
                                         // A failed ASSERT leaves only this handler, not the test;
                                         // the comparison of `heard` below then fails too, as the
                                         // message is missing.
                                         const auto* values = support::lang::BoxCast<support::lang::BoxList>(first);
                                         ASSERT_TRUE(values && values->size() == 2);
                                         heard.push_back(
                                             "message " + std::to_string(support::lang::UnboxOr<int32_t>((*values)[0], -1)) + " " +
                                             std::to_string(static_cast<int32_t>(
                                                 support::lang::UnboxOr<RewardItemType>((*values)[1], RewardItemType::Coin))) +
                                             (diamond->sceneObject()->activeSelf() ? " while shown" : " after pooling"));
                                       });
  diamond->Init({0, 0, 0}, {0, 300, 0}, 0, [this] { heard.push_back("callback"); });
  Seconds(1.5f);
  // The order is the point: callback, then message, then pool. The handler reads activeSelf while
  // the message is being sent, so pooling too early would turn the text into "after pooling".
  EXPECT_EQ(heard, (std::vector<std::string>{"callback", "message 0 1 while shown"}));
  EXPECT_TRUE(Pooled("DiamondItem"));
  Seconds(1);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(RewardItemsTest, TheEquipmentIconCoversItsParentAndScalesItsItem) {
  auto holder = engine::SceneObject::CreateUI("Holder");
  auto equipment = Get<EquipmentItem>(RewardItemType::Equipment, holder->transform());
  ASSERT_TRUE(equipment && equipment->item);
  // The delay of 2 adds nothing here: the callback is due after the 1 s flight alone.
  equipment->Init({5, 5, 0}, {0, 300, 0}, 2, [this] { heard.push_back("done"); });
  // Anchors at (0, 0) and (1, 1) with zero offsets make the rect follow its parent's edges. The
  // flight therefore shrinks the inner item, from 1 to 0.5, and not the widget.
  const auto rect = equipment->transform().Cast<engine::RectTransform>();
  EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
  EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
  EXPECT_EQ(rect->offsetMin(), Vector2(0, 0));
  EXPECT_EQ(rect->offsetMax(), Vector2(0, 0));
  EXPECT_EQ(equipment->item->transform()->localScale(), Vector3::One());
  Seconds(0.9375f);
  EXPECT_TRUE(heard.empty());
  Seconds(0.0625f);
  EXPECT_EQ(equipment->item->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(heard, std::vector<std::string>{"done"});
}

}  // namespace
}  // namespace Vostrelin
