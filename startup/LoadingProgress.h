#pragma once
// The loading screen's bar. Until the hot-update code runs it shows a slow simulated fill that
// stops at 30 % (about 2.1 s), so the player sees motion while the catalogue, the module and the
// database arrive; after the hand-off it follows the hot progress shaped by the scene's curve, never
// falling below the simulated share. The bar is full once the main scene may be activated.

#include <string>

#include "engine/math/AnimationCurve.h"

namespace vostre::app {

class LoadingProgress {
 public:
  static constexpr float kSimulatedShare = 0.3f;
  // The simulated fill adds the frame time divided by this each frame.
  static constexpr float kSimulatedDivisor = 7.0f;

  // One frame before the hand-off: the fill grows while it is below its share.
  void SimulatedStep(float deltaTime);
  // One frame after the hand-off with the hot code's progress; true when the bar is full, which
  // grants the scene change. A progress that is not a number counts as 0.
  bool HotStep(float deltaTime, float hotProgress, const engine::AnimationCurve& curve);

  // The slider's value, in [0, 1].
  float Value() const { return value_; }
  // Empty until the first step.
  const std::string& Text() const { return text_; }
  float SimulatedFill() const { return sumalterTimer_; }

 private:
  float sumalterTimer_ = 0;
  float progresstimer_ = 0;
  float value_ = 0;
  std::string text_;
};

}  // namespace vostre::app
