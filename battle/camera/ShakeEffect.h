#pragma once
// Shakes a transform about the place it stood when the shake began: each step moves it by a random
// offset of up to the amplitude on every axis and divides the amplitude by the divisor; once the
// amplitude falls below 0.01 the transform is put back at the centre and the shake ends. The owner
// calls onUpdate once a frame. Offsets come from the engine's shared random source.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace BrimelFrame::Tool {

class ShakeEffect {
 public:
  static constexpr float kDefaultValue = 0.12f;
  static constexpr float kDefaultFactor = 1.5f;
  static constexpr float kEndAmplitude = 0.01f;

  explicit ShakeEffect(engine::Ref<engine::Transform> shakets) : m_shakeTs(std::move(shakets)) {}

  bool IsShaking() const { return isShaking_; }
  bool Running() const { return running_; }

  // Ignored while a shake runs. -1 takes the default divisor (factor) or amplitude (value).
  void StartShake(float factor = -1, float value = -1);
  // Divisor 1: the amplitude never decays, so the shake lasts until StopShake.
  void StartLoopShake(float value) { StartShake(1, value); }
  // The next step ends the shake, also a paused one.
  void StopShake();
  void PauseShake() { running_ = false; }
  void ResumeShake() { running_ = true; }
  void onUpdate();

 private:
  engine::Ref<engine::Transform> m_shakeTs;
  engine::Vector3 m_originalPos;    // the current offsets
  engine::Vector3 m_startshakePos;  // the centre
  bool isShaking_ = false;
  bool running_ = true;
  float m_shakevalue = 1;     // amplitude
  float m_shakefactor = 1.1f;  // divisor
};

}  // namespace BrimelFrame::Tool
