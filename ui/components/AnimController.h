#pragma once
// Idle switching and eye blinking of a character model in the UI. On each enable it picks an idle
// trigger (with twoStates: "Idle2" for a draw of 0..5 out of 0..8, else "Idle1"), stops all its
// routines and starts the idle routine, which picks again right away and then every m_WaitTime
// seconds of scaled time. UpdateSkinInfo puts blink1 on the eye material and (re)starts the blink
// timer: a random 1.5 to 3 seconds, then one blink (blink2 0.05 s, blink3 0.1 s, blink2 0.05 s,
// blink1), for ever.

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/render/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Behaviour.h"

namespace Vostrelin::UI {

class AnimController : public engine::Behaviour {
 public:
  static constexpr const char* kEyeTexture = "_MainTex";

  engine::Ref<engine::Animator> ani;
  bool twoStates = true;
  engine::Ref<engine::SkinnedMeshRenderer> blinkEye;
  engine::Ref<engine::Texture> blink1;
  engine::Ref<engine::Texture> blink2;
  engine::Ref<engine::Texture> blink3;
  float m_WaitTime = 7;

  void UpdateSkinInfo();

 protected:
  void OnEnable() override;

 private:
  void SetIdle();
  engine::Ref<engine::Material> EyeMaterial();
  void SetEye(const engine::Ref<engine::Texture>& texture);
  engine::Routine IdleRoutine();
  engine::Routine BlinkTimer();
  engine::Routine Blink();

  engine::RoutineHandle blinkTimer_;
};

}  // namespace Vostrelin::UI
