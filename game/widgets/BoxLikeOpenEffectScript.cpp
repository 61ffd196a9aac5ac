/*
 * Runs the chest as a chain of clips, in which each clip's animation events decide the next step.
 * FunStart zeroes the charge count and starts the idle timer that Update advances;
 * FunAddKaiQiEffectGo stops that timer, stores the quality and plays the first charge. The loop
 * events then count playClips up to playAllClips, and the opening clip's events report back
 * through the stored callbacks. Of these methods only FunStart resets playClips, so it has to run
 * before each new opening, or the count goes on from the last one.
 */
#include "game/widgets/BoxLikeOpenEffectScript.h"

#include <utility>

#include "assets/abframe/ObjectManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "framework/tool/SceneObjectExtension.h"
#include "game/ContentFolders.h"
#include "game/GameConfigAssets.h"
#include "game/TextSplit.h"
#include "game/widgets/ChildParts.h"
#include "game/widgets/WidgetTimer.h"
#include "support/lang/Exceptions.h"
#include "support/lang/NumberParse.h"
#include "support/lang/ToText.h"

using BrimelFrame::ABFrame::ObjectManager;
using BrimelFrame::Tool::TimeInvoke;
using engine::Ref;

namespace {

Ref<engine::Transform> Child(const engine::Transform& parent, std::string_view path) { return parent.Find(path); }

void SetShown(const Ref<engine::SceneObject>& object, bool shown) {
  if (shown) {
    SceneObjectExtension::Show(object);
  } else {
    SceneObjectExtension::Hide(object);
  }
}

// An empty component reference is skipped, because its object could not be reached through it. A
// SceneObject reference picks the plain overload above.
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
  if (component) SetShown(component->sceneObject(), shown);
}

// Callbacks are optional: calling an empty std::function would throw.
void Call(const BoxLikeOpenEffectScript::Action& action) {
  if (action) action();
}

}  // namespace

void BoxLikeOpenEffectScript::Awake() {
  // Parts that are already set stay; a lookup fills in just the empty ones.
  if (!m_animator) m_animator = sceneObject()->GetComponent<engine::Animator>();
  // This holder is a sibling of the chest, so it is looked up from the parent and stays empty for
  // a chest without one.
  if (const Ref<engine::Transform> parent = transform()->parent(); parent && !KaiXiangEffect_Ts) {
    KaiXiangEffect_Ts = Child(*parent, "KaiXiangEffectTs");
  }
  const engine::Transform& own = *transform();
  if (!pos) pos = Child(own, "pos");
  if (!m_g) m_g = Vostrelin::ChildComponent<engine::MeshRenderer>(own, "pos/g");
  if (!m_d) m_d = Vostrelin::ChildComponent<engine::MeshRenderer>(own, "pos/d");
  if (!m_open) m_open = Vostrelin::ChildComponent<engine::MeshRenderer>(own, "pos/open");
  if (!changtaiEffect_go) changtaiEffect_go = Vostrelin::ChildObject(own, "pos/open/Fx_baoxiang_changtai");
  if (xuliGos.empty()) {
    if (const Ref<engine::Transform> holder = Child(own, "pos/XuLiEffectTs")) {
      // Child order matters: child i becomes the effect shown when the charge with playClips == i
      // starts.
      for (int32_t i = 0; i < holder->childCount(); ++i) xuliGos.push_back(holder->GetChild(i)->sceneObject());
    }
  }
  LoadThresholds().Forget();
}

// A setting piece that is not a number fails the set-up with its format error; the thresholds
// held until then stay.
engine::tasks::Task<void> BoxLikeOpenEffectScript::LoadThresholds() {
  const Ref<BoxLikeOpenEffectScript> self(this);
  std::string value = co_await Vostrelin::GameConfigAssets::GetValue("ChallengeSaveLimit");
  // The chest may be destroyed during the wait; no member may be touched then.
  if (!self) co_return;
  if (value.empty()) value = kDefaultThresholds;
  std::vector<int32_t> parsed;
  for (std::string_view piece : Vostrelin::SplitText(value, '|')) parsed.push_back(support::lang::ParseInt(piece));
  // Assigned after every piece has parsed, so the text and the numbers change together.
  m_UseStr = std::move(value);
  useInt = std::move(parsed);
}

// The index into kClips is not checked: callers must pass 0 to 6.
void BoxLikeOpenEffectScript::Play(int32_t clip) {
  if (m_animator) m_animator->Play(kClips[static_cast<size_t>(clip)], -1, 0);
}

void BoxLikeOpenEffectScript::FunStart(Action action) {
  loopOpenBackAction = std::move(action);
  ResetKaiQiEffectGo();
  playClips = 0;
  Play(kIdleClip);
  isLoop = true;
  loopTime = 0;
}

// Stopping the timer keeps the idle callback from firing during the opening. The first charge is
// clip 0 whatever the thresholds; the later ones are chosen in KaiXiangLoopAniPlayOver.
void BoxLikeOpenEffectScript::FunAddKaiQiEffectGo(int32_t quality) {
  isLoop = false;
  playAllClips = quality;
  Play(0);
  AddOpeningEffect(quality).Forget();
}

engine::tasks::Task<void> BoxLikeOpenEffectScript::AddOpeningEffect(int32_t level) {
  if (level < 1 || level > kEffectLevels) {
    engine::Log::Error("BoxLikeOpenEffectScript: quality " + support::lang::ToText(level) +
                           " has no opening-effect slot (1.." + support::lang::ToText(kEffectLevels) + ")",
                       this);
    co_return;
  }
  const auto slot = static_cast<size_t>(level - 1);
  // An effect is made once per level and kept in its slot, so a repeated quality reuses it.
  if (kaiqiEffectGoDic[slot] || effectPending_[slot]) co_return;
  effectPending_[slot] = true;
  const Ref<BoxLikeOpenEffectScript> self(this);
  const std::string path = kaiXiangEffectPath + "Fx_kaxiang_lv" + support::lang::ToText(level) +
                           Vostrelin::ContentFolders::Current().TemplateExtension;
  const Ref<engine::SceneObject> effect = co_await ObjectManager::Instance()->InstantiateObject(path, false, true);
  if (!self) {
    // With the chest gone nobody else holds the new effect, so it is given back here.
    if (effect) ObjectManager::Instance()->ReleaseObject(effect, -1, false, true);
    co_return;
  }
  // Cleared before the result is tested, so a load that brought nothing can be requested again.
  effectPending_[slot] = false;
  if (!effect) co_return;
  // Scale and position are set after the parent because they are relative to it. The effect then
  // stays hidden until ResetKaiQiEffectGo is called with its level.
  effect->transform()->SetParent(KaiXiangEffect_Ts, true);
  effect->transform()->SetLocalScale(engine::Vector3::One());
  effect->transform()->SetLocalPosition(engine::Vector3::Zero());
  SceneObjectExtension::Hide(effect);
  kaiqiEffectGoDic[slot] = effect;
}

// Acts at once and leaves the idle timer alone, unlike FunInitShowNewEquip. The open case also
// keeps an opening effect that is showing; the closed case hides it.
void BoxLikeOpenEffectScript::FunGetShowNewEquip(bool isHaveNewEquip) {
  if (pos) pos->SetLocalRotation(engine::Quaternion::Identity());
  if (isHaveNewEquip) {
    Play(kOpenClip);
    SetShown(changtaiEffect_go, true);
  } else {
    ResetKaiQiEffectGo();
    Play(kClosedClip);
    SetShown(changtaiEffect_go, false);
  }
}

void BoxLikeOpenEffectScript::FunInitShowNewEquip(bool isHaveNewEquip) {
  isLoop = false;
  ResetKaiQiEffectGo();
  if (pos) pos->SetLocalRotation(engine::Quaternion::Identity());
  // The callback holds a reference instead of a bare pointer, since the chest may be destroyed
  // within the 0.05 s; Get then yields null and nothing is shown.
  Vostrelin::WidgetTimer::After(0.05f, TimeInvoke::Callback([self = Ref<BoxLikeOpenEffectScript>(this), isHaveNewEquip] {
                       if (BoxLikeOpenEffectScript* chest = self.Get()) chest->ShowPreset(isHaveNewEquip);
                     }),
                     "BoxLikeOpenEffectScript");
}

void BoxLikeOpenEffectScript::ShowPreset(bool opened) {
  Play(opened ? kOpenClip : kClosedClip);
  SetShown(changtaiEffect_go, opened);
  SetShown(m_d, !opened);
  SetShown(m_g, !opened);
  SetShown(m_open, opened);
}

void BoxLikeOpenEffectScript::RegisterAudioAction(bool isFinish, Action action) {
  (isFinish ? openBoxLastAudioAction : openBoxContinueAudioAction) = std::move(action);
}

void BoxLikeOpenEffectScript::AllAniOverBack(Action action) { allAniOverBackAction = std::move(action); }

void BoxLikeOpenEffectScript::ShowEquipBack(Action action) { showEquipBackAction = std::move(action); }

// Hides every opening and charge effect, then shows at most one: openNum 4 shows slot 3, while the
// default -1 shows none.
void BoxLikeOpenEffectScript::ResetKaiQiEffectGo(int32_t openNum) {
  for (const auto& effect : kaiqiEffectGoDic) SetShown(effect, false);
  if (openNum >= 1 && openNum <= kEffectLevels) SetShown(kaiqiEffectGoDic[static_cast<size_t>(openNum - 1)], true);
  HideChargeEffects();
}

void BoxLikeOpenEffectScript::HideChargeEffects() {
  for (const auto& effect : xuliGos) SetShown(effect, false);
}

// An index outside the list, such as a charge beyond the last effect, leaves all charge effects
// hidden and plays no sound.
void BoxLikeOpenEffectScript::ShowChargeEffect(int32_t index) {
  HideChargeEffects();
  if (index < 0 || index >= static_cast<int32_t>(xuliGos.size())) return;
  if (ActiveInScene()) Call(openBoxContinueAudioAction);
  SetShown(xuliGos[static_cast<size_t>(index)], true);
}

void BoxLikeOpenEffectScript::KaiXiangLoopAniPlayStart() {
  isLoop = false;
  // playClips is still the number of finished charges here, as it rises when the clip ends: the
  // first charge shows effect 0, the second effect 1.
  ShowChargeEffect(playClips);
}

// With the thresholds t0 and t1, charge n plays clip 0 below t0, clip 1 below t1 and clip 2 from
// t1 on; the charge that reaches the quality opens the chest.
void BoxLikeOpenEffectScript::KaiXiangLoopAniPlayOver() {
  isLoop = false;
  // With thresholds 3 and 6 and quality 5, FunAddKaiQiEffectGo has played clip 0; n = 1 and 2 play
  // it again, 3 and 4 play clip 1, and 5 opens the chest, after five charges in all.
  const int32_t n = ++playClips;
  if (n >= playAllClips) {
    Play(kOpeningClip);
    if (ActiveInScene()) Call(openBoxLastAudioAction);
    return;
  }
  // Tested after the opening check, so a quality of 1 opens even when the list is too short.
  if (useInt.size() < 2) {
    throw support::lang::ArgumentOutOfRangeError("BoxLikeOpenEffectScript: the charge thresholds '" + m_UseStr +
                                                 "' hold fewer than two numbers");
  }
  // The higher threshold goes first, since a charge that reaches it passes the lower test too.
  if (n >= useInt[1]) {
    Play(2);
  } else if (n >= useInt[0]) {
    Play(1);
  } else if (n >= 1) {
    Play(0);
  }
}

void BoxLikeOpenEffectScript::KaiQiAniPlayStart() { isLoop = false; }

void BoxLikeOpenEffectScript::ShowOpen() {
  isLoop = false;
  // The quality doubles as the effect's level; this call also hides the last charge effect.
  ResetKaiQiEffectGo(playAllClips);
  Call(showEquipBackAction);
  SetShown(changtaiEffect_go, true);
}

void BoxLikeOpenEffectScript::KaiQiAniPlayOver() {
  isLoop = false;
  Call(allAniOverBackAction);
}

void BoxLikeOpenEffectScript::Update() {
  if (!isLoop) return;
  loopTime += engine::Time::deltaTime();
  if (loopTime >= kIdleSeconds) {
    // Cleared before the call, so the callback comes once per FunStart and not on every later
    // frame.
    isLoop = false;
    Call(loopOpenBackAction);
  }
}
