/*
 * Two phases share one bar: the simulated fill left by the first becomes the floor of the second.
 */
#include "startup/LoadingProgress.h"

#include <algorithm>
#include <cmath>

#include "startup/MainAppUpdatePanel.h"

namespace vostre::app {

namespace {

// Infinities count as 0 too; a NaN added to a running sum would stay there for good.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace

void LoadingProgress::SimulatedStep(float deltaTime) {
  if (sumalterTimer_ >= kSimulatedShare) return;
  sumalterTimer_ += Finite(deltaTime) / kSimulatedDivisor;
  value_ = std::clamp(sumalterTimer_, 0.0f, 1.0f);
  text_ = BrimelFrame::ABFrame::PercentText(value_);
}

// With a fill of 0.3, a shaped progress of 0.1 shows "30%" and 0.5 shows "50%". At 0.996 the text
// already rounds to "100%", yet the result stays false until the value reaches 1.
bool LoadingProgress::HotStep(float deltaTime, float hotProgress, const engine::AnimationCurve& curve) {
  progresstimer_ += Finite(deltaTime);
  const float shaped = Finite(Finite(hotProgress) * curve.Evaluate(progresstimer_));
  const float wanted = std::max(sumalterTimer_, shaped);
  value_ = std::clamp(wanted, 0.0f, 1.0f);
  text_ = wanted > 1 ? "100%" : BrimelFrame::ABFrame::PercentText(value_);
  return value_ >= 1;
}

}  // namespace vostre::app
