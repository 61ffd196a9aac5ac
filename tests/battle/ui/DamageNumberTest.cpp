// Floating battle numbers: the pump's budget and order, the type table, the texts, requests whose
// target dies, the live count that speeds numbers up, and the placement over the target.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/ui/AmountText.h"
#include "battle/ui/DamageNumberFactory.h"
#include "battle/ui/EnemyDamage.h"
#include "battle/ui/PlayerDamage.h"
#include "battle/ui/PlayerRecover.h"
#include "battle/ui/PlayerStrike.h"
#include "engine/ui/Text.h"
#include "framework/MsgDispatcher.h"
#include "support/lang/Random.h"
#include "tests/battle/ui/BattleUiFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using Vostrelin::BaseDamage;
using Vostrelin::DamageNumberFactory;
using Vostrelin::DamageType;
using Vostrelin::PlayerDamage;

// Positions pass through two cameras and a canvas, so they are compared within a thousandth of a
// unit.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

// The values are chosen to be told apart from what the widgets set: an outline alpha of 0.25 shows
// whether a spawn resets it to 1, and a font size of 30 shows whether a strike scales it.
std::string Widget(const char* name, const char* type, const std::string& fields = R"("isFadeOut": true)") {
  return std::string(R"({"name": ")") + name + R"(", "components": [
      {"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "Text", "fields": {"fontSize": 30}},
      {"type": "BrimelFrame.UIOutline", "fields": {"MUseSingleMat": true, "mOutlineColor": {"r": 1, "g": 0, "b": 0, "a": 0.25}}},
      {"type": ")" + type + R"(", "fields": {)" + fields + R"(}}],
    "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";
}

class DamageNumbers : public vostre::test::BattleUiFixture {
 protected:
  // A second template folder whose PlayerDamage has no damage component, for the test of a
  // template that cannot be used.
  static constexpr const char* kWidgetless = "Assets/Prefabs/UI/Battle/Widgetless/";

  void AddTemplates() override {
    // MMaxCount is low enough to be passed by a third live number, while MiddleCount lies above
    // the 2 s duration so that its rule stays out of the way until a test lowers it.
    const std::string player = R"("isFadeOut": true, "MMaxCount": 2, "MiddleCount": 5)";
    Template(DamagePath("PlayerDamage"), Widget("PlayerDamage", "Vostrelin.PlayerDamage", player));
    Template(DamagePath("BloodDamage"), Widget("BloodDamage", "Vostrelin.PlayerDamage", player));
    Template(DamagePath("PosionDamage"), Widget("PosionDamage", "Vostrelin.PlayerDamage", player));
    Template(DamagePath("PlayerStrike"), Widget("PlayerStrike", "Vostrelin.PlayerStrike", R"("isFadeOut": true, "size": 1.5)"));
    Template(DamagePath("EnemyDamage"), Widget("EnemyDamage", "Vostrelin.EnemyDamage"));
    Template(DamagePath("PlayerRecover"), Widget("PlayerRecover", "Vostrelin.PlayerRecover"));
    Template(std::string(kWidgetless) + "PlayerDamage.prefab", R"({"components": [{"type": "RectTransform"}]})");
  }

  // Requests one number and runs the pump until its spawn has finished.
  Ref<BaseDamage> Spawn(DamageType type, float attack, const Ref<SceneObject>& target, bool isRight = true) {
    // Numbers from earlier calls may still be on show, so success is a rise in the count and not
    // just a non-empty list.
    const size_t before = Shown(damageParent).size();
    DamageNumberFactory::GetDamageNumber(type, attack, target->transform(), isRight);
    DamageNumberFactory::Update();
    // A refused request never raises the count. It ends the wait by giving its record back, and
    // the limit of 10 stops a request that does neither.
    StepUntil(world, [&] { return Shown(damageParent).size() > before || RecordsHome(); }, 10);
    auto shown = Shown(damageParent);
    if (shown.size() == before) return {};
    // The newest number is the last sibling. The reference is empty if that object carries no
    // BaseDamage.
    return shown.back()->GetComponent<BaseDamage>();
  }

  // A request is finished when it is neither waiting nor holding a pooled record, whether it
  // produced a number or was dropped.
  static bool RecordsHome() {
    return DamageNumberFactory::RecordPool().countActive() == 0 && DamageNumberFactory::WaitingCount() == 0;
  }
  static std::string TextOf(const Ref<SceneObject>& number) { return number->GetComponent<engine::Text>()->text(); }
};

TEST_F(DamageNumbers, ThePumpServesTwentyANewestFirstAndTheRestNextFrame) {
  // With every instance ready no spawn waits for a load, so the numbers appear within Update
  // itself and sibling order shows the order of service.
  Prepool(DamagePath("PlayerDamage"), 25);
  auto target = Target();
  // Requests are only queued here; nothing may appear before the pump runs.
  for (int i = 1; i <= 25; ++i) DamageNumberFactory::GetDamageNumber(DamageType::PlayerDamage, i, target->transform());
  EXPECT_TRUE(Shown(damageParent).empty());

  DamageNumberFactory::Update();
  auto shown = Shown(damageParent);
  ASSERT_EQ(shown.size(), 20u);
  // The attack value doubles as the request's serial number: the first pump shows 25 down to 6.
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(TextOf(shown[i]), std::to_string(25 - i));
  EXPECT_EQ(DamageNumberFactory::WaitingCount(), 5u);

  DamageNumberFactory::Update();
  shown = Shown(damageParent);
  ASSERT_EQ(shown.size(), 25u);
  // The five left over keep the same order, so the oldest request, 1, comes last of all.
  EXPECT_EQ(TextOf(shown[20]), "5");
  EXPECT_EQ(TextOf(shown[24]), "1");
  EXPECT_EQ(DamageNumberFactory::WaitingCount(), 0u);
  EXPECT_TRUE(RecordsHome());
}

// A row expects either an instance with its widget or an error; the unused side is null.
struct TypeCase {
  int32_t type;
  const char* instance;  // the template's instance, or null for none
  const char* widget;
  const char* error;
};

class DamageTypes : public DamageNumbers, public testing::WithParamInterface<TypeCase> {};

// Gives an empty string when none of the four casts succeeds, so a wrong class fails the
// comparison by name.
std::string ClassOf(const Ref<BaseDamage>& widget) {
  if (widget.Cast<Vostrelin::PlayerStrike>()) return "PlayerStrike";
  if (widget.Cast<Vostrelin::EnemyDamage>()) return "EnemyDamage";
  if (widget.Cast<Vostrelin::PlayerRecover>()) return "PlayerRecover";
  if (widget.Cast<PlayerDamage>()) return "PlayerDamage";
  return "";
}

TEST_P(DamageTypes, TheTypePicksTemplateAndWidget) {
  const TypeCase& c = GetParam();
  auto widget = Spawn(static_cast<DamageType>(c.type), 10, Target());
  // Holds for refused types as well: an unknown type must not keep its record.
  EXPECT_TRUE(RecordsHome());
  if (c.instance == nullptr) {
    EXPECT_FALSE(widget);
    EXPECT_EQ(Count(engine::LogChannel::Error, std::string("[MyLog]") + c.error), 1);
    return;
  }
  ASSERT_TRUE(widget);
  EXPECT_EQ(widget->sceneObject().GetName(), std::string(c.instance) + "(Clone)");
  EXPECT_EQ(ClassOf(widget), c.widget);
  EXPECT_TRUE(widget->transform()->parent() == damageParent->transform());
  EXPECT_TRUE(Texts(engine::LogChannel::Error).empty());
}

// Types 0, 5 and 8 share one template, and 6 and 7 have their own templates with the same widget
// class. Type 3 has a name but no template, so its error shows the name, while 9 and -1 lie
// outside the named values and show the number.
INSTANTIATE_TEST_SUITE_P(
    Table, DamageTypes,
    testing::Values(TypeCase{0, "PlayerDamage", "PlayerDamage", nullptr},
                    TypeCase{1, "PlayerStrike", "PlayerStrike", nullptr},
                    TypeCase{2, "EnemyDamage", "EnemyDamage", nullptr},
                    TypeCase{3, nullptr, nullptr, "GetDamageGoByType 没有对应类型 OutBorderDeathDamage"},
                    TypeCase{4, "PlayerRecover", "PlayerRecover", nullptr},
                    TypeCase{5, "PlayerDamage", "PlayerDamage", nullptr},
                    TypeCase{6, "BloodDamage", "PlayerDamage", nullptr},
                    TypeCase{7, "PosionDamage", "PlayerDamage", nullptr},
                    TypeCase{8, "PlayerDamage", "PlayerDamage", nullptr},
                    TypeCase{9, nullptr, nullptr, "GetDamageGoByType 没有对应类型 9"},
                    TypeCase{-1, nullptr, nullptr, "GetDamageGoByType 没有对应类型 -1"}));

// The floor is taken with the sign still on and the sign is dropped afterwards, so -123.7 becomes
// -124 and shows 124, and -0.4 shows 1 while 0.4 shows 0. Recovery puts a plus in front and turns
// to exponent form for 3e9, where damage writes all the digits.
TEST_F(DamageNumbers, TextsShowTheFlooredMagnitude) {
  struct Case {
    DamageType type;
    float attack;
    const char* text;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Case& c : {Case{DamageType::PlayerDamage, 123.7f, "123"}, Case{DamageType::PlayerDamage, -123.7f, "124"},
                        Case{DamageType::PlayerDamage, -0.4f, "1"}, Case{DamageType::PlayerDamage, 0.4f, "0"},
                        Case{DamageType::PlayerRecover, 45.6f, "+45"}, Case{DamageType::PlayerDamage, 3e9f, "3000000000"},
                        Case{DamageType::PlayerDamage, nan, "0"}, Case{DamageType::PlayerRecover, 3e9f, "+3E+09"}}) {
    auto widget = Spawn(c.type, c.attack, Target());
    ASSERT_TRUE(widget) << c.text;
    EXPECT_EQ(widget->text->text(), c.text);
  }
}

// The fraction is simply cut off here, so -7.9 gives 7; the flooring seen in the widgets has to
// happen before this call. 2147483648 is one more than a 32-bit int can hold, infinity is written
// as the largest finite float, and NaN as 0.
TEST(AmountText, AnyFloatFormatsInPlainDigits) {
  EXPECT_EQ(Vostrelin::IntegerPartText(2147483648.0f), "2147483648");
  EXPECT_EQ(Vostrelin::IntegerPartText(-7.9f), "7");
  EXPECT_EQ(Vostrelin::IntegerPartText(std::numeric_limits<float>::infinity()),
            "340282346638528859811704183484516925440");
  EXPECT_EQ(Vostrelin::IntegerPartText(std::numeric_limits<float>::quiet_NaN()), "0");
}

TEST_F(DamageNumbers, ARequestWhoseTargetIsGoneIsDroppedWithItsRecordBack) {
  // An instance is ready, so an empty screen means the requests were dropped and not that a load
  // is still pending.
  Prepool(DamagePath("PlayerDamage"), 1);
  auto destroyed = Target();
  auto inactive = Target();
  DamageNumberFactory::GetDamageNumber(DamageType::PlayerDamage, 5, destroyed->transform());
  DamageNumberFactory::GetDamageNumber(DamageType::PlayerDamage, 5, inactive->transform());
  // Both targets were good when the requests were made, so the check has to happen when the pump
  // serves them. A target that is merely inactive counts as gone.
  engine::Object::DestroyImmediate(destroyed);
  inactive->SetActive(false);
  DamageNumberFactory::Update();
  EXPECT_TRUE(Shown(damageParent).empty());
  EXPECT_TRUE(RecordsHome());
  // The one ready instance is still in the pool, so neither request took it.
  EXPECT_EQ(Pooled(DamagePath("PlayerDamage")), 1u);
}

// No instance is pooled beforehand, so the target can die between the start of the load and the
// arrival of the instance, a later moment than in the test above.
TEST_F(DamageNumbers, ATargetThatDiesDuringTheLoadSendsTheNewInstanceBack) {
  auto target = Target();
  DamageNumberFactory::GetDamageNumber(DamageType::EnemyDamage, 5, target->transform());
  DamageNumberFactory::Update();  // the template's first load takes a frame
  engine::Object::DestroyImmediate(target);
  StepUntil(world, [] { return RecordsHome(); }, 10);
  EXPECT_TRUE(RecordsHome());
  EXPECT_TRUE(Shown(damageParent).empty());
  // The load cannot be undone, so its instance is kept for the next request instead of being lost.
  EXPECT_EQ(Pooled(DamagePath("EnemyDamage")), 1u);
  EXPECT_TRUE(Texts(engine::LogChannel::Error).empty());
}

// The parent is found missing only when the request is served, and even this early exit has to
// give the record back.
TEST_F(DamageNumbers, AMissingDamageParentIsLoggedAndTheRecordReturns) {
  engine::Object::DestroyImmediate(damageParent);
  DamageNumberFactory::GetDamageNumber(DamageType::PlayerDamage, 5, Target()->transform());
  DamageNumberFactory::Update();
  EXPECT_TRUE(RecordsHome());
  EXPECT_EQ(Count(engine::LogChannel::Error, "[MyLog]DamageParent not found"), 1);
}

// Spawn ends on the returned record here, not on a shown number. The instance was already made
// when its widget turned out to be missing, so it has to be pooled again.
TEST_F(DamageNumbers, ATemplateWithoutItsWidgetGoesBackToThePool) {
  Vostrelin::BattleUiFolderSettings folders = Vostrelin::BattleUiFolders::Current();
  folders.DamageNumbers = kWidgetless;
  Vostrelin::BattleUiFolders::Set(folders);
  EXPECT_FALSE(Spawn(DamageType::PlayerDamage, 5, Target()));
  EXPECT_TRUE(RecordsHome());
  EXPECT_EQ(Pooled(std::string(kWidgetless) + "PlayerDamage.prefab"), 1u);
}

TEST_F(DamageNumbers, CrowdsOfPlayerNumbersRunFasterAndTheClearMessageEndsEachOnce) {
  Prepool(DamagePath("PlayerDamage"), 4);
  auto target = Target();
  std::vector<Ref<BaseDamage>> widgets;
  for (int i = 0; i < 3; ++i) widgets.push_back(Spawn(DamageType::PlayerDamage, 7, target));
  ASSERT_TRUE(widgets[2]);
  EXPECT_EQ(PlayerDamage::Count(), 3);
  // MiddleCount 5 is above the duration of 2 s, so only the crowd rule shortens.
  EXPECT_FLOAT_EQ(widgets[0]->sequence->Duration(), 2.0f);
  EXPECT_FLOAT_EQ(widgets[1]->sequence->Duration(), 2.0f);
  EXPECT_FLOAT_EQ(widgets[2]->sequence->Duration(), 2.0f / 2.5f);
  // About 0.16 s, so all three are still running when the message arrives.
  world.Step(10);

  BrimelFrame::MsgDispatcher::Send(BaseDamage::kClearGameAssets);
  EXPECT_TRUE(Shown(damageParent).empty());
  EXPECT_EQ(PlayerDamage::Count(), 0);
  EXPECT_EQ(Pooled(DamagePath("PlayerDamage")), 4u);
  // A tween left alive would end within these 3 s and release its number a second time, pushing
  // the pool above 4 or logging an error.
  world.Step(200);  // the old tweens would have completed by now
  EXPECT_TRUE(Texts(engine::LogChannel::Error).empty());
  // Nobody may still answer the message after being handed back, or the count would rise here.
  BrimelFrame::MsgDispatcher::Send(BaseDamage::kClearGameAssets);
  EXPECT_EQ(Pooled(DamagePath("PlayerDamage")), 4u);

  // With the live count back at zero, this number is first again and runs the full 2 s.
  auto fresh = Spawn(DamageType::PlayerDamage, 7, target);
  ASSERT_TRUE(fresh);
  EXPECT_FLOAT_EQ(fresh->sequence->Duration(), 2.0f);
  world.Step(200);  // ends by itself
  EXPECT_EQ(PlayerDamage::Count(), 0);
  EXPECT_EQ(Pooled(DamagePath("PlayerDamage")), 4u);
  EXPECT_FALSE(fresh->sceneObject()->activeSelf());
}

// One number with MiddleCount 1 tells the two rules apart: a duration of 2 is above 1 and gives 2
// / 1.5 s, while a live count of 1 is not above 1 and leaves 2 s. Duration() works this out anew
// at each call.
TEST_F(DamageNumbers, TheMiddleRuleComparesTheDurationOrTheLiveCount) {
  Prepool(DamagePath("PlayerDamage"), 2);
  auto target = Target();
  auto first = Spawn(DamageType::PlayerDamage, 7, target).Cast<PlayerDamage>();
  ASSERT_TRUE(first);
  first->MiddleCount = 1;  // the duration of 2 s is above it
  EXPECT_FLOAT_EQ(first->Duration(), 2.0f / 1.5f);
  PlayerDamage::middleRule = PlayerDamage::MiddleRule::LiveCount;  // one alive: not above 1
  EXPECT_FLOAT_EQ(first->Duration(), 2.0f);
  // The rule is static and would carry over into later tests.
  PlayerDamage::middleRule = PlayerDamage::MiddleRule::Duration;
}

// The live count is static, so a number that dies with the scene has to take itself off; otherwise
// later numbers would be sped up by ones that no longer exist.
TEST_F(DamageNumbers, ANumberDestroyedWithoutItsEndGivesItsCountBack) {
  Prepool(DamagePath("PlayerDamage"), 1);
  auto widget = Spawn(DamageType::PlayerDamage, 7, Target());
  ASSERT_TRUE(widget);
  EXPECT_EQ(PlayerDamage::Count(), 1);
  engine::Object::DestroyImmediate(damageParent);  // the scene's canvas goes with its numbers
  EXPECT_EQ(PlayerDamage::Count(), 0);
}

TEST_F(DamageNumbers, NumbersStandOverTheirTargetAndMoveFromThere) {
  Prepool(DamagePath("PlayerDamage"), 1);
  Prepool(DamagePath("EnemyDamage"), 1);
  auto player = Spawn(DamageType::PlayerDamage, 7, Target(100, 200));
  ASSERT_TRUE(player);
  ExpectNear(player->transform()->localPosition(), {100, 200, 0});
  EXPECT_EQ(player->transform()->localScale(), engine::Vector3::One());
  // The template's outline alpha is 0.25, so this value was set by the spawn.
  EXPECT_EQ(player->circleOutline->OutlineColor().a, 1.0f);

  support::lang::Random::SetShared(std::make_shared<support::lang::Random>(7));
  // A second generator with the same seed foretells the sideways spread. This works while that
  // range is the first thing drawn from the shared generator during the spawn.
  const int spread = support::lang::Random(7).Range(-100, 100);
  auto enemy = Spawn(DamageType::EnemyDamage, 7, Target(-300, 50));
  ASSERT_TRUE(enemy);
  // The y is the target's 50 raised by 51.
  ExpectNear(enemy->transform()->localPosition(), {-300.0f + spread, 101, 0});

  world.Step(64);  // about halfway
  // Progress is read from the sequence itself, so the expected values do not depend on exactly
  // which frame it started in.
  const float t = enemy->sequence->Position() / 2;
  ASSERT_GT(t, 0.4f);
  ASSERT_LT(t, 0.6f);
  const float outQuad = t * (2 - t);  // the library's default ease
  // The rise's end is fixed when it is made (before the raise by 51), its start read when it
  // starts: the number runs from 101 to 50 + moveY, linearly.
  EXPECT_NEAR(enemy->rectTransform->anchoredPosition().y, 101.0f + 9.0f * t, 1e-3);
  // The text fades over the whole run and the outline over the first half. At t = 0.5 the text
  // still has alpha 0.25 and the outline has reached 0.
  EXPECT_NEAR(enemy->text->color().a, 1 - outQuad, 1e-4);
  EXPECT_NEAR(enemy->circleOutline->OutlineColor().a, 1 - std::min(1.0f, 2 * t) * (2 - std::min(1.0f, 2 * t)), 1e-4);
  // Together with the 64 steps above this makes 129 steps of 1/64 s, just past the 2 s duration.
  world.Step(65);
  EXPECT_NEAR(enemy->rectTransform->anchoredPosition().y, 110.0f, 1e-3);
  EXPECT_NEAR(player->transform()->localPosition().x, 160.0f, 1e-3);
  EXPECT_NEAR(player->transform()->localPosition().y, 200.0f, 1e-3);  // the punch ends where it began
  EXPECT_FALSE(player->sceneObject()->activeSelf());
}

// The template's size of 1.5 scales both the icon and the font, from 30 to 45. Passing false for
// isRight turns the drift of 60 units to the left.
TEST_F(DamageNumbers, StrikesGrowTheirIconAndDriftLeftOnRequest) {
  auto strike = Spawn(DamageType::PlayerStrike, 7, Target(0, 0), false).Cast<Vostrelin::PlayerStrike>();
  ASSERT_TRUE(strike);
  ASSERT_TRUE(strike->strikeIcon);
  EXPECT_EQ(strike->strikeIcon->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
  EXPECT_EQ(strike->text->fontSize(), 45);
  world.Step(200);
  EXPECT_NEAR(strike->transform()->localPosition().x, -60.0f, 1e-3);
  EXPECT_NEAR(strike->canvasGroup->alpha, 0.0f, 1e-6);
}

}  // namespace
