// The chest driven through its animation events, with the animator's played states recorded: the
// charge clips by quality and thresholds, the opening effects by level, the idle callback, the
// preset displays and the sound hooks.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/AnimationEvents.h"
#include "engine/scene/SceneObject.h"
#include "framework/tool/TimeInvoke.h"
#include "game/ContentFolders.h"
#include "game/GameConfigAssets.h"
#include "game/widgets/BoxLikeOpenEffectScript.h"
#include "tests/assets/abframe/ObjectManagerFixture.h"
#include "tests/fixtures/WebPump.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using Chest = BoxLikeOpenEffectScript;

// Start of the effect paths; the level and .prefab are appended, as in lv7.prefab.
constexpr const char* kEffects = "Assets/Effect/kaixiang/pre/Fx_kaxiang_lv";

// Builds a chest with the named children it searches for and records the clips its animator plays.
// Tests then call the animation events by hand, in the order a running animation would raise them.
// Derived fixtures override Limit() to put a threshold setting into the content.
class ChestOpeningTest : public vostre::test::ObjectManagerFixture {
 protected:
  // The setting "ChallengeSaveLimit"; none: the content has no game settings at all.
  virtual std::optional<std::string> Limit() const { return std::nullopt; }

  // The chest is built last because it looks for its parts and its setting as soon as it becomes
  // active, so the content has to be in place by then.
  void SetUp() override {
    Vostrelin::ContentFolders::Set({});
    ObjectManagerFixture::SetUp();
    SceneObject::Create("Timer")->AddComponent<BrimelFrame::Tool::TimeInvoke>();
    BuildChest();
  }

  void AddTemplates() override {
    // Only these four levels have an effect prefab. Tests that charge with quality 3 therefore
    // look at clips or errors and not at the effect.
    for (int level : {1, 6, 7, 10}) Template(kEffects + std::to_string(level) + ".prefab");
    if (const auto limit = Limit()) {
      const std::string name = "GameConfigAssets.asset";
      engine::BundleWriter settings("configs");
      settings.AddAsset(name, engine::AssetKind::Settings,
                        std::string(R"({"type": ")") + Vostrelin::GameConfigAssets::kTypeName +
                            R"(", "value": {"Configs": [{"ConfigKey": "ChallengeSaveLimit", "ConfigValue": ")" +
                            *limit + R"("}]}})");
      Bundle(settings, "configs");
      Catalogue(Vostrelin::GameConfigAssets::kPath, "configs", name);
    }
  }

  Ref<SceneObject> Child(const char* name, const Ref<SceneObject>& parent) {
    auto object = SceneObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
  }

  // The names and nesting are part of the test, since the chest finds its parts by them. The
  // parent for opening effects sits beside the chest under the holder, not inside it.
  void BuildChest() {
    holder = SceneObject::Create("Holder");
    auto object = SceneObject::Create("Chest");
    // Kept inactive until all children and the component are there; activating it earlier would
    // start the chest without its parts.
    object->SetActive(false);
    object->transform()->SetParent(holder->transform(), false);
    effects = Child("KaiXiangEffectTs", holder);
    animator = object->AddComponent<engine::Animator>();
    auto pos = Child("pos", object);
    pos->transform()->SetLocalEulerAngles({0, 40, 0});
    Child("g", pos)->AddComponent<engine::MeshRenderer>();
    Child("d", pos)->AddComponent<engine::MeshRenderer>();
    auto open = Child("open", pos);
    open->AddComponent<engine::MeshRenderer>();
    glow = Child("Fx_baoxiang_changtai", open);
    auto charges = Child("XuLiEffectTs", pos);
    for (const char* name : {"X1", "X2", "X3"}) Child(name, charges);
    chest = object->AddComponent<Chest>();
    object->SetActive(true);
    // Read before any frame has passed, so it shows the thresholds in use while a setting is still
    // loading. The five frames after it give the setting time to arrive.
    thresholdsAtStart = chest->thresholds();
    world.Step(5);
  }

  // The clip indexes played since the mark.
  std::vector<int> ClipsSince(size_t mark) const {
    // Translates state names to indexes into kClips. A state that is not one of the chest's clips
    // is dropped, so the lists in the tests hold only known clips.
    std::vector<int> clips;
    const auto states = animator->playedStates();
    for (size_t i = mark; i < states.size(); ++i) {
      for (size_t c = 0; c < Chest::kClips.size(); ++c) {
        if (states[i] == Chest::kClips[c]) clips.push_back(static_cast<int>(c));
      }
    }
    return clips;
  }
  // Remembers how many states have been played so far; ClipsSince starts reading there.
  size_t Mark() const { return animator->playedStates().size(); }

  // Charges until the opening clip plays (at most 20).
  std::vector<int> Charge(int32_t quality) {
    // The mark is taken before the quality is set, so clips played by that call are part of the
    // result too.
    const size_t mark = Mark();
    chest->FunAddKaiQiEffectGo(quality);
    // Each pass is one charge clip, begun and finished. The limit of 20 keeps the test from
    // hanging if the opening clip never comes; the longest charge used here has seven charge
    // clips.
    for (int i = 0; i < 20 && animator->currentState() != Chest::kClips[Chest::kOpeningClip]; ++i) {
      chest->KaiXiangLoopAniPlayStart();
      chest->KaiXiangLoopAniPlayOver();
    }
    return ClipsSince(mark);
  }

  // Reads the object's own flag and not its parents', so it can be true while the whole holder is
  // inactive.
  bool Shown(const char* path) const { return chest->transform()->Find(path)->sceneObject()->activeSelf(); }
  int32_t EffectCount() const { return effects->transform()->childCount(); }

  Ref<SceneObject> holder;
  Ref<SceneObject> effects;
  Ref<SceneObject> glow;
  Ref<engine::Animator> animator;
  Ref<Chest> chest;
  std::vector<int32_t> thresholdsAtStart;
  // Names pushed by the callbacks in the order they arrive, so a test can check order and count
  // together.
  std::vector<std::string> heard;
};

// The parts are found by name alone; the test assigns none of them. The charge objects have to
// keep the order X1, X2, X3.
TEST_F(ChestOpeningTest, TheChestFindsItsParts) {
  EXPECT_EQ(chest->m_animator, animator);
  EXPECT_EQ(chest->KaiXiangEffect_Ts, effects->transform());
  EXPECT_EQ(chest->changtaiEffect_go, glow);
  ASSERT_EQ(chest->xuliGos.size(), 3u);
  EXPECT_EQ(chest->xuliGos[2]->GetName(), "X3");
  EXPECT_TRUE(chest->m_g && chest->m_d && chest->m_open && chest->pos);
}

TEST_F(ChestOpeningTest, TheQualityGivesTheChargeClipsWithTheDefaultThresholds) {
  struct Case {
    int32_t quality;
    std::vector<int> clips;
  };
  EXPECT_EQ(chest->thresholds(), (std::vector<int32_t>{3, 6, 10}));
  // With the thresholds 3, 6 and 10, charges 1 to 3 play clip 0, charges 4 to 6 play clip 1 and
  // later ones clip 2, followed by the opening clip 3. Quality 7 therefore gives three, three and
  // one, while quality 3 ends exactly on the first threshold and never reaches clip 1.
  for (const Case& c : {Case{1, {0, 3}}, Case{7, {0, 0, 0, 1, 1, 1, 2, 3}}, Case{3, {0, 0, 0, 3}}}) {
    // Returns the chest to its idle clip. Without it the animator would still be in the opening
    // clip of the case before, which is the state that ends the loop in Charge.
    chest->FunStart(nullptr);
    EXPECT_EQ(Charge(c.quality), c.clips) << c.quality;
  }
}

TEST_F(ChestOpeningTest, TheLidOpensWithTheEffectOfTheChestsLevelAndCallsBack) {
  chest->ShowEquipBack([this] { heard.push_back("lid"); });
  chest->AllAniOverBack([this] { heard.push_back("over"); });
  chest->FunStart(nullptr);
  Charge(1);
  // The effect is loaded over several frames, so it is counted only after these have passed.
  world.Step(3);
  ASSERT_EQ(EffectCount(), 1);
  // Slots count from 0 and qualities from 1, so quality 1 fills slot 0.
  const Ref<SceneObject> effect = chest->kaiqiEffectGoDic[0];
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->transform()->parent(), effects->transform());
  // The loaded effect stays hidden until the ShowOpen event, so it can't appear before the lid
  // moves.
  EXPECT_FALSE(effect->activeSelf());
  // The events are sent by name as an animation would send them; the result 1 means that one
  // receiver took the event.
  EXPECT_EQ(engine::AnimationEvents::Send(*chest->sceneObject(), {"KaiQiAniPlayStart"}), 1);
  EXPECT_EQ(engine::AnimationEvents::Send(*chest->sceneObject(), {"ShowOpen"}), 1);
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_TRUE(glow->activeSelf());
  EXPECT_EQ(heard, std::vector<std::string>{"lid"});
  chest->KaiQiAniPlayOver();
  EXPECT_EQ(heard, (std::vector<std::string>{"lid", "over"}));
}

TEST_F(ChestOpeningTest, AnExistingEffectIsReusedAndLevelTenHasTheLastSlot) {
  chest->FunAddKaiQiEffectGo(7);
  // The second request comes before the first has finished loading and must not create a second
  // copy. The third, further down, comes after loading and reuses the effect in the slot.
  chest->FunAddKaiQiEffectGo(7);
  world.Step(3);
  EXPECT_EQ(EffectCount(), 1);
  chest->FunAddKaiQiEffectGo(7);
  world.Step(3);
  EXPECT_EQ(EffectCount(), 1);
  EXPECT_TRUE(chest->kaiqiEffectGoDic[6]);

  chest->FunAddKaiQiEffectGo(10);
  world.Step(3);
  EXPECT_TRUE(chest->kaiqiEffectGoDic[9]);
  EXPECT_EQ(EffectCount(), 2);
}

// These values lie outside the ten slots. Each is logged with its number, and a following ShowOpen
// has to cope with there being no effect to show.
TEST_F(ChestOpeningTest, AQualityOutsideOneToTenIsLoggedAndShowsNoEffect) {
  for (int32_t quality : {0, 11, -2}) {
    chest->FunAddKaiQiEffectGo(quality);
    world.Step(3);
    EXPECT_TRUE(world.log->Contains(engine::LogChannel::Error, "BoxLikeOpenEffectScript: quality " +
                                                                   std::to_string(quality) +
                                                                   " has no opening-effect slot (1..10)"));
    chest->ShowOpen();
  }
  EXPECT_EQ(EffectCount(), 0);
}

TEST_F(ChestOpeningTest, TheIdleCallbackComesOnceAfterThreeSecondsUnlessACharge) {
  chest->FunStart([this] { heard.push_back("idle"); });
  EXPECT_EQ(ClipsSince(0), std::vector<int>{Chest::kIdleClip});
  // A step is 1/64 s, so three seconds are 192 steps: after 191 nothing may have been called, and
  // the next one brings the callback.
  world.Step(191);
  EXPECT_TRUE(heard.empty());
  world.Step(1);
  EXPECT_EQ(heard, std::vector<std::string>{"idle"});
  world.Step(400);
  EXPECT_EQ(heard.size(), 1u);

  heard.clear();
  chest->FunStart([this] { heard.push_back("idle"); });
  world.Step(100);
  // The charge begins at step 100, before the callback is due. The 400 steps after it go well past
  // step 192, so silence means that the wait was cancelled and not just delayed.
  chest->KaiXiangLoopAniPlayStart();
  world.Step(400);
  EXPECT_TRUE(heard.empty());
}

TEST_F(ChestOpeningTest, ThePresetDisplayComesAfterAPauseOrAtOnceWithoutTheParts) {
  struct Case {
    bool opened;
    int clip;
  };
  for (Case c : {Case{true, Chest::kOpenClip}, Case{false, Chest::kClosedClip}}) {
    // The pass before has reset the rotation, so it is turned again; otherwise the identity check
    // below would hold without the call doing anything.
    chest->pos->SetLocalEulerAngles({0, 40, 0});
    size_t mark = Mark();
    chest->FunInitShowNewEquip(c.opened);
    EXPECT_EQ(chest->pos->localRotation(), engine::Quaternion::Identity());
    // The rotation is reset at once, but the clip waits for the pause. The list must still be
    // empty here and filled four steps later.
    EXPECT_TRUE(ClipsSince(mark).empty());
    world.Step(4);  // 0.0625 s
    EXPECT_EQ(ClipsSince(mark), std::vector<int>{c.clip}) << c.opened;
    EXPECT_EQ(glow->activeSelf(), c.opened);
    EXPECT_EQ(Shown("pos/open"), c.opened);
    EXPECT_EQ(Shown("pos/g"), !c.opened);
    EXPECT_EQ(Shown("pos/d"), !c.opened);

    const bool partsOpen = Shown("pos/open");
    mark = Mark();
    // Asks for the opposite state. The clip and the glow change within the call, while the lid and
    // body parts keep what the preset display gave them.
    chest->FunGetShowNewEquip(!c.opened);
    EXPECT_EQ(ClipsSince(mark), std::vector<int>{c.clip == Chest::kOpenClip ? Chest::kClosedClip : Chest::kOpenClip});
    EXPECT_EQ(glow->activeSelf(), !c.opened);
    EXPECT_EQ(Shown("pos/open"), partsOpen);
  }
}

// The hook registered with false sounds when a charge clip starts, and the one registered with
// true at the last charge. Quality 1 has a single charge, so one start and one finish call each of
// them once.
TEST_F(ChestOpeningTest, SoundHooksAreSkippedWhileTheChestIsNotInTheScene) {
  chest->RegisterAudioAction(false, [this] { heard.push_back("charge"); });
  chest->RegisterAudioAction(true, [this] { heard.push_back("last"); });
  chest->FunAddKaiQiEffectGo(1);
  chest->KaiXiangLoopAniPlayStart();
  chest->KaiXiangLoopAniPlayOver();
  EXPECT_EQ(heard, (std::vector<std::string>{"charge", "last"}));
  EXPECT_TRUE(Shown("pos/XuLiEffectTs/X1"));

  heard.clear();
  // Switching off the parent takes the chest out of the scene while its own flag stays on. The
  // same calls as before must then make no sound, although the charge effect's flag is still on.
  holder->SetActive(false);
  chest->FunStart(nullptr);
  chest->FunAddKaiQiEffectGo(1);
  chest->KaiXiangLoopAniPlayStart();
  chest->KaiXiangLoopAniPlayOver();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(Shown("pos/XuLiEffectTs/X1"));
}

class ChestSettingTest : public ChestOpeningTest {
 protected:
  // Two thresholds instead of three: charges 1 and 2 play clip 0, 3 and 4 play clip 1, and
  // everything after that clip 2. A charge of 6 thus gives two of each before the opening clip.
  std::optional<std::string> Limit() const override { return "2|4"; }
};

TEST_F(ChestSettingTest, TheSettingReplacesTheThresholdsOnceItHasLoaded) {
  // A charge before the setting arrives has the defaults to go by.
  EXPECT_EQ(thresholdsAtStart, (std::vector<int32_t>{3, 6, 10}));
  EXPECT_EQ(chest->thresholds(), (std::vector<int32_t>{2, 4}));
  chest->FunStart(nullptr);
  EXPECT_EQ(Charge(6), (std::vector<int>{0, 0, 1, 1, 2, 2, 3}));
}

class ChestBadSettingTest : public ChestOpeningTest {
 protected:
  // The first number is readable and the second is not. The list is taken whole or not at all, so
  // the 2 must not replace the first default.
  std::optional<std::string> Limit() const override { return "2|x"; }
};

TEST_F(ChestBadSettingTest, ASettingThatIsNoNumberIsLoggedAndTheDefaultsStay) {
  EXPECT_EQ(chest->thresholds(), (std::vector<int32_t>{3, 6, 10}));
  EXPECT_FALSE(world.log->Texts(engine::LogChannel::Error).empty());
}

class ChestShortSettingTest : public ChestOpeningTest {
 protected:
  std::optional<std::string> Limit() const override { return "4"; }
};

// A single number loads without complaint during set-up. The error comes only when a charge
// finishes and the choice of the next step reads the second threshold, so it is thrown to the
// caller of that event.
TEST_F(ChestShortSettingTest, ASettingOfOneNumberFailsTheChargeThatNeedsTheSecond) {
  chest->FunAddKaiQiEffectGo(3);
  EXPECT_THROW(chest->KaiXiangLoopAniPlayOver(), support::lang::ArgumentOutOfRangeError);
}

}  // namespace
