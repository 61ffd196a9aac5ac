// HUD bars: the energy bar's fill, text, looks and shake; the full-energy glow; the boss bar's
// layers, colours and counter, its drain and heal runs, big hits and bad settings.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/ui/EnemyBossLifeBar.h"
#include "battle/ui/EnergyBar.h"
#include "battle/ui/EnergyFullEffect.h"
#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MyDebuger.h"
#include "runtime/tween/TransformTweens.h"
#include "support/lang/Random.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using Vostrelin::BarState;
using Vostrelin::EnemyBossLifeBar;
using Vostrelin::EnemyBossLifeBarData;
using Vostrelin::EnergyBar;

Ref<SceneObject> Child(const Ref<SceneObject>& parent, const std::string& name) {
  auto child = SceneObject::CreateUI(name);
  child->transform()->SetParent(parent->transform(), false);
  return child;
}

// The sprite has no texture, since the tests compare which sprite is set and not how it looks.
Ref<engine::Sprite> Sprite(const std::string& name) {
  return Ref<engine::Sprite>(std::make_shared<engine::Sprite>(name, Ref<engine::Texture2D>(), engine::Rect{0, 0, 4, 4}));
}

class EnergyBars : public testing::Test {
 protected:
  // The parts are wired while the object is inactive, so activation finds them all. The size of 40
  // by 500 is set first because the bar takes its height, and so the handle's travel, from it.
  // init() then puts the bar in its starting state, which the first test expects to be full.
  void SetUp() override {
    MyDebuger::InitLogger(LogLevel::All);
    auto object = SceneObject::CreateUI("EnergyBar");
    object->transform().Cast<engine::RectTransform>()->SetSizeDelta({40, 500});
    object->SetActive(false);
    bar = object->AddComponent<EnergyBar>();
    bar->handle = Child(object, "Handle")->transform().Cast<engine::RectTransform>();
    bar->fill = Child(object, "Fill")->AddComponent<engine::Image>();
    bar->fullSp = Sprite("full");
    bar->chargeSp = Sprite("charge");
    bar->fullTop = Child(object, "FullTop");
    bar->chargeTop = Child(object, "ChargeTop");
    bar->deficiencyEnergy = Child(object, "Deficiency");
    bar->deficiencyEnergy->SetActive(false);
    bar->textCurEnergy = Child(object, "Text")->AddComponent<engine::Text>();
    object->SetActive(true);
    bar->init();
  }

  // Current and maximum energy travel in one boxed float vector, in that order; a vector with
  // fewer than two values is rejected as a bad argument.
  void Change(float cur, float max) { bar->EnergyChange(support::lang::Box(std::vector<float>{cur, max})); }
  bool Full() const { return bar->fill->sprite() == bar->fullSp; }

  vostre::test::TestWorld t;
  Ref<EnergyBar> bar;
};

TEST_F(EnergyBars, FillTextAndLookFollowTheEnergy) {
  EXPECT_FLOAT_EQ(bar->height, 500);
  EXPECT_TRUE(Full());
  EXPECT_TRUE(bar->fullTop->activeSelf());
  EXPECT_FALSE(bar->chargeTop->activeSelf());
  EXPECT_FLOAT_EQ(bar->handle->anchoredPosition().y, 500);

  // The text rounds up while the fill keeps the fraction: 37.2 of 100 gives "38", a fill of 0.372
  // and a handle at 0.372 * 500 = 186.
  Change(37.2f, 100);
  EXPECT_NEAR(bar->fill->fillAmount(), 0.372f, 1e-6);
  EXPECT_EQ(bar->textCurEnergy->text(), "38");
  EXPECT_FALSE(Full());
  EXPECT_FALSE(bar->isFull);
  EXPECT_FALSE(bar->fullTop->activeSelf());
  EXPECT_TRUE(bar->chargeTop->activeSelf());
  EXPECT_NEAR(bar->handle->anchoredPosition().y, 0.372f * 500, 1e-3);

  Change(100, 100);
  EXPECT_FLOAT_EQ(bar->fill->fillAmount(), 1);
  EXPECT_EQ(bar->textCurEnergy->text(), "100");
  EXPECT_TRUE(Full());
  EXPECT_TRUE(bar->isFull);

  // The hand-written text is a marker: if the bar refreshed itself on a second full change, "100"
  // would replace it.
  bar->textCurEnergy->SetText("by hand");
  Change(100, 100);  // already full: nothing changes
  EXPECT_EQ(bar->textCurEnergy->text(), "by hand");
  EXPECT_TRUE(Full());

  // Dropping to 10 first takes the bar out of its full state, so the next change is not skipped as
  // already full. The 150 is then cut to the maximum of 100, which keeps the handle at the top,
  // 500.
  Change(10, 100);
  Change(150, 100);
  EXPECT_FLOAT_EQ(bar->curEnergy, 100);
  EXPECT_EQ(bar->textCurEnergy->text(), "100");
  EXPECT_TRUE(bar->isFull);
  EXPECT_FLOAT_EQ(bar->handle->anchoredPosition().y, 500);
}

// The three bad arguments are a wrong type, a vector that is too short and an empty box. Each has
// to log one line and leave the 20 of 100 set before it on show.
TEST_F(EnergyBars, ABadArgumentIsLoggedAndChangesNothing) {
  Change(20, 100);
  bar->EnergyChange(support::lang::Box(std::string("x")));
  bar->EnergyChange(support::lang::Box(std::vector<float>{1}));
  bar->EnergyChange(support::lang::Box());
  const auto infos = t.log->Texts(engine::LogChannel::Info);
  int bad = 0;
  // rfind with position 0 can match at the start alone, so this counts the lines that begin with
  // the prefix.
  for (const auto& text : infos) bad += text.rfind("[MyLog]参数错误", 0) == 0 ? 1 : 0;
  EXPECT_EQ(bad, 3);
  EXPECT_NEAR(bar->fill->fillAmount(), 0.2f, 1e-6);
  EXPECT_EQ(bar->textCurEnergy->text(), "20");
}

// A maximum of 0 would make the ratio -5 / 0 infinite and throw the handle off the bar, so fill
// and handle are expected at 0. The text is not cut off at zero and shows "-5". Rounding -0.5 up
// gives negative zero, which must read "0" and not "-0".
TEST_F(EnergyBars, AnEmptyMaximumLeavesTheHandleOnTheBar) {
  Change(-5, 0);
  EXPECT_FLOAT_EQ(bar->fill->fillAmount(), 0);
  EXPECT_FLOAT_EQ(bar->handle->anchoredPosition().y, 0);
  EXPECT_EQ(bar->textCurEnergy->text(), "-5");
  Change(-0.5f, 10);
  EXPECT_EQ(bar->textCurEnergy->text(), "0");
}

TEST_F(EnergyBars, ALackOfEnergyShowsTheWarningAndShakesAboutZ) {
  // The shake's path is drawn from the shared random source, so the seed is set before the shake
  // is made. Setting the same seed again before the twin replays the same draws; otherwise the
  // twin would go on from later ones and the paths would differ.
  support::lang::Random::SetShared(std::make_shared<support::lang::Random>(3));
  bar->EnergyNotEnough();
  EXPECT_TRUE(bar->deficiencyEnergy->activeSelf());
  ASSERT_TRUE(bar->shake());
  EXPECT_FLOAT_EQ(bar->shake()->Duration(), 1);

  // The same shake made with the same draws: duration 1, strength (0, 0, 30), vibrato 5,
  // randomness 100, no fade-out.
  support::lang::Random::SetShared(std::make_shared<support::lang::Random>(3));
  auto twin = runtime::tween::ShakeRotation(Child(bar->sceneObject(), "Twin")->transform(), 1, {0, 0, 30}, 5, 100, false);
  // The sizes are asserted first, because the loop indexes both paths by the twin's length.
  ASSERT_EQ(bar->shake()->Path().size(), twin->Path().size());
  for (size_t i = 0; i < twin->Path().size(); ++i) EXPECT_EQ(bar->shake()->Path()[i], twin->Path()[i]);

  // A default step is 1/64 s, so 32 steps stop at 0.5 s, halfway through the shake, and 40 more
  // reach 1.125 s, past its end. By then the warning is hidden and the rotation is back where it
  // began.
  t.Step(32);
  EXPECT_TRUE(bar->deficiencyEnergy->activeSelf());
  t.Step(40);
  EXPECT_FALSE(bar->deficiencyEnergy->activeSelf());
  EXPECT_EQ(bar->transform()->localRotation(), engine::Quaternion::Identity());
}

// The checks follow one round in order: at 1 s the glow has grown but is still opaque, at 1.75 s
// it has faded past half, and at 2.125 s it is small and opaque again. No step runs between
// switching the object back on and the last checks, so activation itself must reset scale and
// alpha. The loop count of -1 means the sequence repeats without end.
TEST(EnergyFullEffect, EachActivationRestartsTheGrowingFadingGlow) {
  vostre::test::TestWorld t;
  auto glow = SceneObject::CreateUI("Glow");
  glow->SetActive(false);
  auto image = glow->AddComponent<engine::Image>();
  auto effect = glow->AddComponent<Vostrelin::EnergyFullEffect>();
  glow->SetActive(true);
  t.Step(64);  // 1 s
  EXPECT_GT(glow->transform()->localScale().x, 1.5f);
  EXPECT_NEAR(image->color().a, 1, 1e-3);
  t.Step(48);  // 1.75 s
  EXPECT_LT(image->color().a, 0.5f);
  t.Step(24);  // 2.125 s: the second round
  EXPECT_LT(glow->transform()->localScale().x, 1.5f);
  EXPECT_GT(image->color().a, 0.99f);

  glow->SetActive(false);
  glow->SetActive(true);
  EXPECT_EQ(glow->transform()->localScale(), engine::Vector3::One());
  EXPECT_FLOAT_EQ(image->color().a, 1);
  EXPECT_EQ(effect->sequence->Loops(), -1);
}

// The boss bar's view with its parts, started on the first step.
class BossBars : public testing::Test {
 protected:
  // An empty colour list keeps the component's own colours. The fields are set before activation
  // because Start, run by the one step, reads them.
  void Make(int32_t total, int32_t single, std::vector<Color> colors = {}) {
    MyDebuger::InitLogger(LogLevel::All);
    auto object = SceneObject::CreateUI("BossBar");
    object->SetActive(false);
    bar = object->AddComponent<EnemyBossLifeBar>();
    bar->background = Child(object, "Back")->AddComponent<engine::Image>();
    bar->foreground = Child(object, "Front")->AddComponent<engine::Image>();
    bar->CurrentHPInfo = Child(object, "Hp")->AddComponent<engine::Text>();
    bar->CurrentHPLayer = Child(object, "Layer")->AddComponent<engine::Text>();
    bar->totalHP = total;
    bar->singleLayerHP = single;
    if (!colors.empty()) bar->hpColors = std::move(colors);
    object->SetActive(true);
    t.Step();  // Start: subscribes the view and initialises the model
    // The listener joins after Start, and the clear drops whatever was recorded until then, so
    // shown holds the HP values displayed by the test's own changes.
    data().ShowHp.AddValueChangeEvt([this](int32_t hp) { shown.push_back(hp); });
    shown.clear();
  }

  // The model lives inside the bar component, so this reference is good only while the current bar
  // exists; Make puts a new one in its place.
  EnemyBossLifeBarData& data() { return bar->m_barData; }

  // Frames of 1/60 s until the fill is at rest.
  void RunToRest(float dt = 1.0f / 60) {
    // The cap of 10000 frames ends the loop if the bar does not come to rest, so the test fails on
    // its checks instead of hanging.
    for (int i = 0; i < 10000 && data().m_barState != BarState::Normal; ++i) t.Step(1, dt);
  }

  vostre::test::TestWorld t;
  Ref<EnemyBossLifeBar> bar;
  std::vector<int32_t> shown;
};

// Layers round up: 250 HP at 100 each is 3 layers with the front one half full. The back shows the
// colour of the layer below, or black under the last one. Colours repeat after five layers: layer
// 6 is red like layer 1, and layer 7 is yellow like the layer behind 3. The counter is disabled on
// the last layer.
TEST_F(BossBars, StartShowsLayersColoursAndCounter) {
  struct Case {
    int32_t total, single, layers;
    float fill;
    const char* counter;  // null: disabled
    Color front, back;
  };
  for (const Case& c : {Case{700, 100, 7, 1, "X7", Color::Yellow(), Color::Red()},
                        Case{250, 100, 3, 0.5f, "X3", Color::Green(), Color::Yellow()},
                        Case{100, 100, 1, 1, nullptr, Color::Red(), Color::Black()},
                        Case{600, 100, 6, 1, "X6", Color::Red(), Color::White()}}) {
    Make(c.total, c.single);
    EXPECT_EQ(data().mCurHpLayer.Value(), c.layers);
    EXPECT_FLOAT_EQ(bar->foreground->fillAmount(), c.fill);
    EXPECT_EQ(bar->CurrentHPLayer->enabled(), c.counter != nullptr);
    if (c.counter) {
      EXPECT_EQ(bar->CurrentHPLayer->text(), c.counter);
    }
    EXPECT_EQ(bar->foreground->color(), c.front) << c.total;
    EXPECT_EQ(bar->background->color(), c.back) << c.total;
    EXPECT_EQ(bar->CurrentHPInfo->text(), std::to_string(c.total));
    // The cases share one world, so each bar is removed before the next is made.
    engine::Object::DestroyImmediate(bar->sceneObject());
  }
}

// The model's HP drops to 550 at once, while the displayed HP follows the draining fill. It shows
// 600 when layer 7 is empty, then 550 at rest. 550 is five full layers and a half, hence layer 6
// at 0.5.
TEST_F(BossBars, ADrainShowsEachLayerThenTheTrueHp) {
  Make(700, 100);
  bar->OnClick(-150);
  EXPECT_EQ(data().CurrentHP.Value(), 550);
  EXPECT_EQ(data().m_barState, BarState::LosingHp);
  RunToRest();
  EXPECT_EQ(shown, (std::vector<int32_t>{600, 550}));
  EXPECT_EQ(data().mCurHpLayer.Value(), 6);
  EXPECT_NEAR(data().CurFillPercent.Value(), 0.5f, 1e-4);
  EXPECT_NEAR(bar->foreground->fillAmount(), 0.5f, 1e-4);
  EXPECT_EQ(bar->CurrentHPInfo->text(), "550");
  EXPECT_EQ(bar->CurrentHPLayer->text(), "X6");
}

TEST_F(BossBars, AnOverKillEndsAtZeroAndAHealFromThereClimbsBack) {
  Make(700, 100);
  const float before = data().m_allFill;
  data().ChangeHp(-900);
  EXPECT_EQ(data().CurrentHP.Value(), 0);
  // The 900 is cut to the 700 HP that are left, so the fill still to run is 700 / 100 = 7 layers
  // and not 9.
  EXPECT_FLOAT_EQ(data().m_allFill - before, -7);
  RunToRest();
  EXPECT_EQ(data().ShowHp.Value(), 0);
  EXPECT_LE(data().mCurHpLayer.Value(), 1);

  data().ChangeHp(250);
  // The heal restarts from layer 1 before a frame has run. 250 HP then fills two layers and half
  // of the third.
  EXPECT_EQ(data().mCurHpLayer.Value(), 1);
  RunToRest();
  EXPECT_EQ(data().mCurHpLayer.Value(), 3);
  EXPECT_NEAR(data().CurFillPercent.Value(), 0.5f, 1e-4);
  EXPECT_EQ(data().ShowHp.Value(), 250);
}

// With 0.1 s frames the drain crosses 30 layers, and the fill must still end within 0 to 1. The
// heal gets a single frame of 1000 s, so one update has to carry its leftover through all 30
// layers and stop exactly at the goal.
TEST_F(BossBars, ABigHitWithLongFramesCrossesEveryLayer) {
  Make(3000, 100);
  data().ChangeHp(-3000);
  RunToRest(0.1f);
  EXPECT_EQ(data().mCurHpLayer.Value(), 0);
  EXPECT_EQ(data().ShowHp.Value(), 0);
  EXPECT_GE(data().CurFillPercent.Value(), 0);
  EXPECT_LE(data().CurFillPercent.Value(), 1);

  data().ChangeHp(3000);  // and back up in one long frame
  t.Step(1, 1000);
  EXPECT_EQ(data().m_barState, BarState::Normal);
  EXPECT_EQ(data().mCurHpLayer.Value(), 30);
  EXPECT_NEAR(data().CurFillPercent.Value(), 1, 1e-4);
  EXPECT_EQ(data().ShowHp.Value(), 3000);
}

// The heal arrives five frames into the drain and cancels it. The run must turn round from
// wherever the fill is and end at 700, without first finishing the drain to 400.
TEST_F(BossBars, ARetargetedRunEndsAtTheNewGoal) {
  Make(700, 100);
  data().ChangeHp(-300);
  t.Step(5, 1.0f / 60);
  data().ChangeHp(300);
  RunToRest();
  EXPECT_EQ(data().mCurHpLayer.Value(), 7);
  EXPECT_NEAR(data().CurFillPercent.Value(), 1, 1e-4);
  EXPECT_EQ(data().ShowHp.Value(), 700);
}

TEST_F(BossBars, InitStartsAtRestAndSumsStayWithin32Bits) {
  Make(700, 100);
  data().ChangeHp(-300);
  t.Step(5, 1.0f / 60);
  data().Init(700, 100);  // mid-run: nothing left over
  EXPECT_EQ(data().m_barState, BarState::Normal);
  // A change of 0 would set off any fill left from the interrupted drain, so ending at layer 7 and
  // full shows that Init cleared it.
  data().ChangeHp(0);
  RunToRest();
  EXPECT_EQ(data().mCurHpLayer.Value(), 7);
  EXPECT_NEAR(data().CurFillPercent.Value(), 1, 1e-4);

  data().Init(2147483000, 1000000000);
  // The sum, 4294966000, does not fit in 32 bits, so it stops at 2147483647 and does not wrap to a
  // negative value. HP may rise above the total given to Init.
  data().ChangeHp(2147483000);
  EXPECT_EQ(data().CurrentHP.Value(), 2147483647);
}

// A layer size of 0 cannot be divided by, so the model logs an error and treats the whole 700 HP
// as one layer; losing 350 therefore leaves a fill of 0.5.
TEST_F(BossBars, ALayerOfNoHpIsAnErrorAndOneLayer) {
  Make(700, 0);
  EXPECT_TRUE(t.log->Contains(engine::LogChannel::Error, std::string("[MyLog]") + EnemyBossLifeBarData::kBadLayer));
  EXPECT_EQ(data().mCurHpLayer.Value(), 1);
  EXPECT_FLOAT_EQ(data().CurFillPercent.Value(), 1);
  data().ChangeHp(-350);
  RunToRest();
  EXPECT_NEAR(data().CurFillPercent.Value(), 0.5f, 1e-4);
}

TEST_F(BossBars, AShortColourListRepeatsItsOwnLength) {
  Make(300, 100, {Color::Green(), Color::Blue()});
  // Layer 3 of 2 colours: place 1, the last colour below it.
  EXPECT_EQ(bar->foreground->color(), Color::Green());
  EXPECT_EQ(bar->background->color(), Color::Blue());
  // With no colours left there is nothing to index, so the front keeps its green, where layer 2 of
  // the old list was blue. The counter is still updated.
  bar->hpColors.clear();
  bar->OnCurLayerChange(2);
  EXPECT_EQ(bar->foreground->color(), Color::Green());
  EXPECT_EQ(bar->CurrentHPLayer->text(), "X2");
}

}  // namespace
