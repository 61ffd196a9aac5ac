// Enemy warnings: the off-screen arrow's clamp box, direction, waiting frames and hand-back; the
// scaler's factor; keeping the arrow on the screen; the attack warnings' pop, re-use and wrong
// classes; the world marker that follows an enemy.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/ui/AttackSign.h"
#include "battle/ui/EnemyTipFactory.h"
#include "engine/app/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "runtime/tween/RefTarget.h"
#include "tests/battle/ui/BattleUiFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Vostrelin::BattleUiFolders;
using Vostrelin::EnemyTip;
using Vostrelin::EnemyTipFactory;

// The two attack templates exist here under each other's class, so a request finds a file of the
// right name with the wrong component.
constexpr const char* kSwapped = "Assets/Prefabs/UI/Battle/Swapped/";
constexpr const char* kSignPath = "Assets/Prefabs/Battle/AttackSign.prefab";

// showTime is 0.5 s so that a duration passed by the caller can be told from it, and the icon sits
// at (5, 7) so that an added offset can be told from the template's own place.
std::string AttackTemplate(const char* name, const char* type) {
  return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform"}, {"type": ")" + type +
         R"(", "fields": {"showTime": 0.5}}],
    "children": [{"name": "Icon", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": {"x": 5, "y": 7}}}]}]})";
}

class EnemyWarnings : public vostre::test::BattleUiFixture {
 protected:
  void AddTemplates() override {
    // The root's 100 x 40 size gives the half extents of 50 and 20 that the on-screen test relies
    // on.
    Template(ArrowPath(), R"({"name": "EnemyHint", "components": [{"type": "RectTransform"}, {"type": "Vostrelin.EnemyTip"}],
        "children": [{"name": "root", "components": [{"type": "RectTransform", "fields": {"sizeDelta": {"x": 100, "y": 40}}}]},
                     {"name": "Icon", "components": [{"type": "RectTransform"}]}]})");
    const std::string& folder = BattleUiFolders::Current().AttackTips;
    Template(BattleUiFolders::TemplatePath(folder, "AtkTipsOnce"), AttackTemplate("AtkTipsOnce", "Vostrelin.AttackTipsOnce"));
    Template(BattleUiFolders::TemplatePath(folder, "AtkTipsLasted"), AttackTemplate("AtkTipsLasted", "Vostrelin.AttackTipLasted"));
    Template(BattleUiFolders::TemplatePath(kSwapped, "AtkTipsOnce"), AttackTemplate("AtkTipsOnce", "Vostrelin.AttackTipLasted"));
    Template(BattleUiFolders::TemplatePath(kSwapped, "AtkTipsLasted"), AttackTemplate("AtkTipsLasted", "Vostrelin.AttackTipsOnce"));
    Template(kSignPath, R"({"name": "AttackSign", "components": [{"type": "Vostrelin.AttackSign"}]})");
  }

  static std::string ArrowPath() { return BattleUiFolders::TemplatePath(BattleUiFolders::Current().EnemyHint, "EnemyHint"); }
  static std::string OncePath() { return BattleUiFolders::TemplatePath(BattleUiFolders::Current().AttackTips, "AtkTipsOnce"); }

  // The enemy is handed over as its renderer, so a test can have one that exists but is not in
  // view.
  static Ref<engine::MeshRenderer> Enemy(Vector3 position) {
    auto enemy = SceneObject::Create("Enemy");
    enemy->transform()->SetPosition(position);
    return enemy->AddComponent<engine::MeshRenderer>();
  }

  // The factory works asynchronously because the template may have to load; Run sees it through
  // and returns its result.
  Ref<EnemyTip> Arrow(const Ref<engine::MeshRenderer>& enemy) {
    return Run(EnemyTipFactory::GetEnemyTip(Ref<engine::Behaviour>(enemy)));
  }

  // Starts from the current settings, so the arrow and the other folders stay as they were.
  void UseSwappedTemplates() {
    Vostrelin::BattleUiFolderSettings folders = BattleUiFolders::Current();
    folders.AttackTips = kSwapped;
    BattleUiFolders::Set(folders);
  }

  static void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }
};

// The canvas reaches 540 and 960 from its centre, and the arrow stops 50 short of the sides and
// 100 short of the top. For (2000, 2000) it sits at (490, 860) and points along the remaining
// (1510, 1140), divided by its length; a coordinate within the box is kept.
TEST_F(EnemyWarnings, TheArrowSitsInsideTheCanvasAndPointsAtTheEnemy) {
  struct Case {
    Vector2 p;
    Vector2 placed;
    Vector2 up;
  };
  const float length = std::sqrt(1510.0f * 1510.0f + 1140.0f * 1140.0f);
  for (const Case& c : {Case{{-2000, 100}, {-490, 100}, {-1, 0}}, Case{{0, 3000}, {0, 860}, {0, 1}},
                        Case{{2000, 2000}, {490, 860}, {1510 / length, 1140 / length}}}) {
    auto enemy = Enemy({c.p.x, c.p.y, 0});
    auto arrow = Arrow(enemy);
    ASSERT_TRUE(arrow);
    EXPECT_FLOAT_EQ(arrow->posXMax, 540);
    EXPECT_FLOAT_EQ(arrow->posYMax, 960);
    // Three frames of waiting and the one that places the arrow.
    world.Step(4);
    ExpectNear(arrow->transform()->localPosition(), {c.placed.x, c.placed.y, 0});
    ExpectNear(arrow->root->up(), {c.up.x, c.up.y, 0}, 1e-4f);
    // With its enemy gone the arrow goes back during the next frame, so each case starts with none
    // on show.
    engine::Object::DestroyImmediate(enemy->sceneObject());
    world.Step();
  }
}

// The arrow has to stay hidden and unplaced while it waits, or it would flash up in the middle of
// the canvas.
TEST_F(EnemyWarnings, TheArrowWaitsThreeFramesThenShowsAndGoesBackOnceTheEnemyIsInView) {
  auto enemy = Enemy({-2000, 100, 0});
  auto arrow = Arrow(enemy);
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->transform()->parent() == SceneObject::Find("SecondCanvas/TipParent")->transform());
  for (int frame = 1; frame <= 3; ++frame) {
    world.Step();
    EXPECT_FALSE(arrow->root->sceneObject()->activeSelf()) << frame;
    ExpectNear(arrow->transform()->localPosition(), Vector3::Zero());
  }
  world.Step();
  EXPECT_TRUE(arrow->root->sceneObject()->activeSelf());
  EXPECT_TRUE(arrow->icon->sceneObject()->activeSelf());
  ExpectNear(arrow->transform()->localPosition(), {-490, 100, 0});

  enemy->transform()->SetPosition({0, 0, 0});  // in view
  world.Step();
  EXPECT_FALSE(arrow->sceneObject()->activeSelf());
  EXPECT_EQ(Pooled(ArrowPath()), 1u);
  // More frames after the hand-back must not release the arrow again.
  world.Step(3);
  EXPECT_EQ(Pooled(ArrowPath()), 1u);
  EXPECT_TRUE(Texts(engine::LogChannel::Error).empty());
}

// The first enemy disappears before the arrow's first frame and the second was in view from the
// start. Neither arrow may wait out its three frames or show its root.
TEST_F(EnemyWarnings, AnArrowWhoseEnemyIsGoneOrAlreadyInViewGoesBackUnplaced) {
  auto gone = Enemy({-2000, 100, 0});
  auto first = Arrow(gone);
  auto seen = Enemy({10, 10, 0});
  auto second = Arrow(seen);
  ASSERT_TRUE(first && second);
  engine::Object::DestroyImmediate(gone->sceneObject());
  world.Step();
  for (const auto& arrow : {first, second}) {
    EXPECT_FALSE(arrow->sceneObject()->activeSelf());
    EXPECT_FALSE(arrow->root->sceneObject()->activeSelf());
    ExpectNear(arrow->transform()->localPosition(), Vector3::Zero());
  }
  // Two arrows were out at once, so both have to return.
  EXPECT_EQ(Pooled(ArrowPath()), 2u);
}

// Being in view and lying inside the clamp box are separate questions. The camera stands at z =
// -10, so this enemy is behind it, yet its point needs no clamping. Arrow and enemy then coincide
// and there is no direction to turn to, so the turn set here must survive.
TEST_F(EnemyWarnings, AnEnemyInsideTheBoxButUnseenKeepsTheArrowsTurn) {
  auto enemy = Enemy({100, 100, -20});  // behind the game camera: not in view, yet inside the box
  auto arrow = Arrow(enemy);
  ASSERT_TRUE(arrow);
  arrow->root->SetUp({1, 0, 0});
  world.Step(4);
  ExpectNear(arrow->transform()->localPosition(), {100, 100, 0});
  ExpectNear(arrow->root->up(), {1, 0, 0}, 1e-5f);
}

// Init is called directly, as for an arrow taken again after the screen has changed. The width
// still matches the reference, so the box keeps 540 across and grows to 2400 / 2 = 1200 in height;
// a box measured once would stay at 960.
TEST_F(EnemyWarnings, AReusedArrowTakesTheClampBoxOfTheCurrentScreen) {
  auto enemy = Enemy({-2000, 100, 0});
  auto arrow = Arrow(enemy);
  ASSERT_TRUE(arrow);
  engine::Screen::SetSize(1080, 2400);
  arrow->Init(Ref<engine::Behaviour>(enemy));
  EXPECT_FLOAT_EQ(arrow->posXMax, 540);
  EXPECT_FLOAT_EQ(arrow->posYMax, 1200);
}

// Both constant modes give 1 whatever the screen. When scaling with the screen, 540 / 1080 gives
// 0.5. A 1080 x 2400 screen has ratios 1 and 1.25: an even match takes their geometric mean, the
// root of 1.25, Expand takes the smaller and Shrink the larger.
TEST_F(EnemyWarnings, TheScaleFactorFollowsTheScaler) {
  using Mode = engine::CanvasScaler::ScaleMode;
  using Match = engine::CanvasScaler::ScreenMatchMode;
  struct Case {
    Mode mode;
    Match match;
    float factor;
    int32_t width, height;
    float result;
  };
  auto arrow = Arrow(Enemy({-2000, 0, 0}));
  ASSERT_TRUE(arrow);
  for (const Case& c : {Case{Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, 540, 960, 1},
                        Case{Mode::ConstantPhysicalSize, Match::MatchWidthOrHeight, 0, 540, 960, 1},
                        Case{Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, 540, 960, 0.5f},
                        Case{Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, 1080, 2400, std::sqrt(1.25f)},
                        Case{Mode::ScaleWithScreenSize, Match::Expand, 0, 1080, 2400, 1},
                        Case{Mode::ScaleWithScreenSize, Match::Shrink, 0, 1080, 2400, 1.25f}}) {
    scaler->uiScaleMode = c.mode;
    scaler->screenMatchMode = c.match;
    scaler->matchWidthOrHeight = c.factor;
    engine::Screen::SetSize(c.width, c.height);
    EXPECT_NEAR(arrow->GetScaleFactor(), c.result, 1e-4f);
  }
}

// With half extents of 50 and 20 the centre may lie from 50 to 1030 across and from 20 to 1900 up,
// so x = 10 moves to 50 and x = 1070 to 1030, while a point already inside is left alone.
TEST_F(EnemyWarnings, SetRightPosKeepsTheArrowWholeOnTheScreen) {
  struct Case {
    Vector2 curPos;
    Vector2 shifted;
  };
  auto arrow = Arrow(Enemy({-2000, 0, 0}));
  ASSERT_TRUE(arrow);
  for (const Case& c : {Case{{10, 500}, {50, 500}}, Case{{1070, 500}, {1030, 500}}, Case{{500, 5}, {500, 20}},
                        Case{{500, 1915}, {500, 1900}}, Case{{500, 500}, {500, 500}}}) {
    EXPECT_EQ(EnemyTip::KeptOnScreen(c.curPos, {50, 20}, {1080, 1920}), c.shifted);
    arrow->SetRightPos(c.curPos);
    // The root's 100 x 40 rect measures (50, 20) half extents through the game camera.
    const Vector2 anchored = arrow->rectTransform->anchoredPosition();
    // Anchored positions count from the canvas centre and screen points from the corner, hence the
    // 540 and 960: screen (50, 500) becomes (-490, -460).
    EXPECT_NEAR(anchored.x, c.shifted.x - 540, 1e-2f);
    EXPECT_NEAR(anchored.y, c.shifted.y - 960, 1e-2f);
    ExpectNear(arrow->root->up(), {0, 1, 0}, 1e-5f);
  }
}

// The template's showTime of 0.5 s decides and the argument is ignored, even for 0 or 100. The
// warning also has to be usable again and again without going back to the pool.
TEST_F(EnemyWarnings, AOnceWarningPopsForItsShowTimeWhateverIsAsked) {
  auto holder = SceneObject::Create("Holder");
  holder->transform()->SetPosition({30, 40, 0});
  auto tip = Run(EnemyTipFactory::GetOnceAttackTip(holder->transform(), {10, 0}, {2, 2, 2}));
  ASSERT_TRUE(tip);
  // Getting the warning does not show it; that is left to ShowAttack.
  EXPECT_FALSE(tip->root->sceneObject()->activeSelf());
  EXPECT_EQ(tip->root->localScale(), Vector3(2, 2, 2));
  world.Step();
  ExpectNear(tip->transform()->localPosition(), {30, 40, 0});
  for (float asked : {0.0f, 5.0f, 100.0f}) {
    tip->ShowAttack(asked);
    EXPECT_TRUE(tip->root->sceneObject()->activeSelf());
    EXPECT_TRUE(runtime::tween::IsTweening(tip->root));
    world.Step(31);  // 0.484 s
    EXPECT_TRUE(tip->root->sceneObject()->activeSelf()) << asked;
    // 33 steps come to 0.516 s, just past the show time, after 31 steps at 0.484 s were still
    // within it.
    world.Step(2);
    EXPECT_FALSE(tip->root->sceneObject()->activeSelf()) << asked;
    // The pop animates the scale, so it must end on the requested scale and not on One or on a
    // half-way value that the next pop would start from.
    EXPECT_EQ(tip->root->localScale(), Vector3(2, 2, 2));
  }
}

// The template's (5, 7) plus the offset (10, 0) gives (15, 7). Adding the offset to wherever the
// root was left would give x = 25 on the second use.
TEST_F(EnemyWarnings, AReusedWarningSitsAtItsTemplatePlacePlusTheOffset) {
  auto holder = SceneObject::Create("Holder");
  auto first = Run(EnemyTipFactory::GetOnceAttackTip(holder->transform(), {10, 0}, Vector3::One()));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->root->anchoredPosition(), Vector2(15, 7));
  first->RecycleSelf();
  EXPECT_EQ(Pooled(OncePath()), 1u);
  auto second = Run(EnemyTipFactory::GetOnceAttackTip(holder->transform(), {10, 0}, Vector3::One()));
  ASSERT_TRUE(second);
  // Proves that the same instance came back, without which the place check would say nothing about
  // re-use.
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->root->anchoredPosition(), Vector2(15, 7));
}

// Unlike the once warning, this one is visible as soon as it is obtained and has no end of its
// own; the holder going inactive is enough to hide and pool it.
TEST_F(EnemyWarnings, ALastingWarningFollowsItsHolderAndGoesBackWhenTheHolderDoes) {
  auto holder = SceneObject::Create("Holder");
  holder->transform()->SetPosition({-100, 300, 0});
  auto tip = Run(EnemyTipFactory::GetLastedAttackTip(holder->transform(), {0, 0}, Vector3::One()));
  ASSERT_TRUE(tip);
  EXPECT_TRUE(tip->root->sceneObject()->activeSelf());
  world.Step();
  ExpectNear(tip->transform()->localPosition(), {-100, 300, 0});
  holder->SetActive(false);
  world.Step();
  EXPECT_FALSE(tip->root->sceneObject()->activeSelf());
  EXPECT_EQ(Pooled(BattleUiFolders::TemplatePath(BattleUiFolders::Current().AttackTips, "AtkTipsLasted")), 1u);
}

// The caller gets null and cannot release anything, so the factory itself has to return the
// instance it made. Both directions of the mix-up are tried.
TEST_F(EnemyWarnings, ATemplateOfTheOtherWarningClassYieldsNullAndGoesBack) {
  UseSwappedTemplates();
  auto holder = SceneObject::Create("Holder");
  EXPECT_FALSE(Run(EnemyTipFactory::GetOnceAttackTip(holder->transform(), {0, 0}, Vector3::One())));
  EXPECT_EQ(Count(engine::LogChannel::Error, std::string("[MyLog]") + EnemyTipFactory::kNotOnce), 1);
  EXPECT_EQ(Pooled(BattleUiFolders::TemplatePath(kSwapped, "AtkTipsOnce")), 1u);
  EXPECT_FALSE(Run(EnemyTipFactory::GetLastedAttackTip(holder->transform(), {0, 0}, Vector3::One())));
  EXPECT_EQ(Pooled(BattleUiFolders::TemplatePath(kSwapped, "AtkTipsLasted")), 1u);
  EXPECT_TRUE(Shown(SceneObject::Find("SecondCanvas/TipParent")).empty());
}

// Health above zero leaves the marker in place, while zero or less releases it.
TEST_F(EnemyWarnings, TheMarkerFollowsItsEnemyUntilItDies) {
  struct Case {
    float curhp;
    bool released;
  };
  for (const Case& c : {Case{0.5f, false}, Case{0, true}, Case{-3, true}}) {
    auto enemy = SceneObject::Create("Enemy");
    enemy->transform()->SetPosition({1, 2, 3});
    auto sign = Make(kSignPath)->GetComponent<Vostrelin::AttackSign>();
    ASSERT_TRUE(sign);
    sign->SetFollowTs(enemy->transform());
    world.Step();
    // The marker takes the enemy's x and y but stands 5 lower in z, at 3 - 5 = -2, which is nearer
    // to the camera at z = -10.
    ExpectNear(sign->transform()->position(), {1, 2, -2});
    sign->OnEnemyDeah(c.curhp);
    // Death may be reported twice; the second report must not release the marker again.
    sign->OnEnemyDeah(c.curhp);
    EXPECT_EQ(sign->sceneObject()->activeSelf(), !c.released) << c.curhp;
    EXPECT_EQ(sign->transform()->parent() == Pool().mRecycleTs(), c.released);
    if (!c.released) {
      engine::Object::DestroyImmediate(enemy);  // lost: released by the next frame
      world.Step();
      EXPECT_FALSE(sign->sceneObject()->activeSelf());
    }
    // The count stays at 1 in each round because the next round takes the same instance out of the
    // pool again.
    EXPECT_EQ(Pooled(kSignPath), 1u);
  }
  EXPECT_TRUE(Texts(engine::LogChannel::Error).empty());
}

}  // namespace
