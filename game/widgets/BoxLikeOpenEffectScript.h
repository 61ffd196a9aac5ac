#pragma once
// The chest shown when the player opens one. It idles (the idle callback comes after 3 s), plays
// as many charge clips as its quality, each level showing a stronger charge effect, then opens:
// at the lid-open moment it shows the opening effect of its level and calls back; at the end it
// calls back once more. It can also be shown directly opened or closed.
//
// The clips call the animation-event methods below. Hiding a chest part means deactivating its
// object. The charge thresholds start as "3|6|10" and are replaced once the game setting
// "ChallengeSaveLimit" has loaded, so a charge before that uses the defaults. The opening effect
// of level L sits in slot L - 1; a level outside 1..10 is logged and shows nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"

class BoxLikeOpenEffectScript : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  static constexpr std::array<const char*, 7> kClips = {
      "vfx_baoxiang_kaiqi_loop_1", "vfx_baoxiang_kaiqi_loop_2", "vfx_baoxiang_kaiqi_loop_3",
      "vfx_baoxiang_kaiqi_01",     "vfx_baoxiang_Close",        "vfx_baoxiang_Open",
      "vfx_baoxiang_kaiqi_loop_always"};
  static constexpr int32_t kOpeningClip = 3;
  static constexpr int32_t kClosedClip = 4;
  static constexpr int32_t kOpenClip = 5;
  static constexpr int32_t kIdleClip = 6;
  static constexpr const char* kDefaultThresholds = "3|6|10";
  static constexpr float kIdleSeconds = 3.0f;
  static constexpr int32_t kEffectLevels = 10;

  int32_t playAllClips = 0;
  int32_t playClips = 0;
  engine::Ref<engine::MeshRenderer> m_g;
  engine::Ref<engine::MeshRenderer> m_d;
  engine::Ref<engine::MeshRenderer> m_open;
  engine::Ref<engine::Transform> pos;
  engine::Ref<engine::SceneObject> changtaiEffect_go;
  engine::Ref<engine::Transform> KaiXiangEffect_Ts;
  engine::Ref<engine::Animator> m_animator;
  std::vector<engine::Ref<engine::SceneObject>> xuliGos;
  std::array<engine::Ref<engine::SceneObject>, kEffectLevels> kaiqiEffectGoDic;

  void FunStart(Action action);
  void FunAddKaiQiEffectGo(int32_t quality);
  void FunGetShowNewEquip(bool isHaveNewEquip);
  void FunInitShowNewEquip(bool isHaveNewEquip);
  // isFinish: the sound of the last opening; otherwise the sound of each charge.
  void RegisterAudioAction(bool isFinish, Action action);
  void AllAniOverBack(Action action);
  void ShowEquipBack(Action action);
  void FunClose() {}
  void ResetKaiQiEffectGo(int32_t openNum = -1);

  // Animation events.
  void KaiXiangLoopAniPlayStart();
  void KaiXiangLoopAniPlayOver();
  void KaiQiAniPlayStart();
  void ShowOpen();
  void KaiQiAniPlayOver();

  const std::vector<int32_t>& thresholds() const { return useInt; }
  bool idleTimerRuns() const { return isLoop; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::tasks::Task<void> LoadThresholds();
  engine::tasks::Task<void> AddOpeningEffect(int32_t level);
  void Play(int32_t clip);
  void ShowChargeEffect(int32_t index);
  void HideChargeEffects();
  void ShowPreset(bool opened);
  bool ActiveInScene() const { return sceneObject()->activeInHierarchy(); }

  const std::string kaiXiangEffectPath = "Assets/Effect/kaixiang/pre/";
  Action loopOpenBackAction;
  Action allAniOverBackAction;
  Action showEquipBackAction;
  Action openBoxLastAudioAction;
  Action openBoxContinueAudioAction;
  bool isLoop = false;
  float loopTime = 0;
  std::string m_UseStr;
  std::vector<int32_t> useInt{3, 6, 10};
  // Levels whose effect is being made, so that a second request while the first loads makes none.
  std::array<bool, kEffectLevels> effectPending_{};
};
