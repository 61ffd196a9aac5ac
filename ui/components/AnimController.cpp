/*
 * Runs the idle choice and the blinking as separate routines, so neither waits for the other.
 * Enabling the component stops both and restarts the idle one alone; blinking resumes with the
 * next UpdateSkinInfo call.
 */
#include "ui/components/AnimController.h"

#include "support/lang/Random.h"

namespace Vostrelin::UI {

using engine::Ref;

namespace {

constexpr int kIdleDraws = 9;     // 0..8
constexpr int kSecondIdleBelow = 6;
constexpr float kBlinkWaitMin = 1.5f;
constexpr float kBlinkWaitMax = 3;

}  // namespace

void AnimController::OnEnable() {
  SetIdle();
  StopAllRoutines();
  // StopAllRoutines has ended the blink timer, so its old handle is dropped.
  blinkTimer_ = {};
  StartRoutine(IdleRoutine());
}

void AnimController::SetIdle() {
  if (!ani) return;
  if (!twoStates) return ani->SetTrigger("Idle1");
  const int r = support::lang::Random::Shared().Range(0, kIdleDraws);
  ani->SetTrigger(r < kSecondIdleBelow ? "Idle2" : "Idle1");
}

engine::Routine AnimController::IdleRoutine() {
  for (;;) {
    SetIdle();
    co_yield engine::WaitForSeconds(m_WaitTime);
  }
}

Ref<engine::Material> AnimController::EyeMaterial() {
  if (!blinkEye) return {};
  const auto& materials = blinkEye->materials();
  return materials.size() >= 2 ? materials.front() : blinkEye->material();
}

void AnimController::SetEye(const Ref<engine::Texture>& texture) {
  if (Ref<engine::Material> eye = EyeMaterial()) eye->Textures()[kEyeTexture] = texture;
}

void AnimController::UpdateSkinInfo() {
  SetEye(blink1);
  // Without this stop, a second call would leave two timers blinking side by side.
  StopRoutine(blinkTimer_);
  blinkTimer_ = StartRoutine(BlinkTimer());
}

engine::Routine AnimController::BlinkTimer() {
  for (;;) {
    co_yield engine::WaitForSeconds(support::lang::Random::Shared().Range(kBlinkWaitMin, kBlinkWaitMax));
    // Started and not awaited: the next wait runs while the blink plays. A blink takes 0.2 seconds
    // and the wait at least 1.5, so one is over before the next begins.
    StartRoutine(Blink());
  }
}

engine::Routine AnimController::Blink() {
  SetEye(blink2);
  co_yield engine::WaitForSeconds(0.05f);
  SetEye(blink3);
  co_yield engine::WaitForSeconds(0.1f);
  SetEye(blink2);
  co_yield engine::WaitForSeconds(0.05f);
  SetEye(blink1);
}

}  // namespace Vostrelin::UI
