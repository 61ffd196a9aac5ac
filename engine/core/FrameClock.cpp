/*
 * Advances one world's clocks by the step given to BeginFrame. Scaled time also fills an
 * accumulator from which BeginFixedStep takes whole steps; EndFixedStep must follow, since until
 * then time and deltaTime report the fixed values. A bad scale or fixed delta is logged and the
 * old value kept, whereas a bad frame step raises before anything changes.
 */
#include "engine/core/FrameClock.h"

#include <cmath>
#include <ctime>

#include "engine/core/Log.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

std::chrono::seconds SystemUtcOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return std::chrono::seconds(0);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

FrameClock::FrameClock(ClockMode mode) : mode_(mode), utcOffset_(SystemUtcOffset()) {}

double FrameClock::RealSeconds() const {
  if (mode_ == ClockMode::Manual) return manualRealtime_;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

float FrameClock::realtimeSinceStartup() const { return static_cast<float>(RealSeconds()); }

void FrameClock::SetTimeScale(float scale) {
  // The negated comparison also catches NaN, for which every ordering test is false.
  if (!(scale >= 0) || std::isinf(scale)) {
    Log::Error("Time scale must be a finite value of 0 or more");
    return;
  }
  timeScale_ = scale;
}

void FrameClock::SetFixedDeltaTime(float seconds) {
  if (!(seconds > 0) || std::isinf(seconds)) {
    Log::Error("Fixed delta time must be a finite value above 0");
    return;
  }
  fixedDeltaTime_ = seconds;
}

void FrameClock::SetRealtimeSinceStartup(double seconds) {
  if (mode_ != ClockMode::Manual) throw support::lang::InvalidOperationError("the real clock cannot be set");
  manualRealtime_ = seconds;
}

FrameClock::WallTime FrameClock::UtcNow() const {
  if (!wallClockSet_) return std::chrono::system_clock::now();
  // Set to 12:00 at real second 5, the wall clock reads 12:03 at second 185.
  const auto elapsed = std::chrono::duration<double>(RealSeconds() - wallClockBaseRealtime_);
  return wallClockBase_ + std::chrono::duration_cast<WallTime::duration>(elapsed);
}

void FrameClock::SetWallClock(WallTime utcNow) {
  wallClockSet_ = true;
  wallClockBase_ = utcNow;
  wallClockBaseRealtime_ = RealSeconds();
}

void FrameClock::BeginFrame(float step) {
  if (!(step >= 0) || std::isinf(step)) throw support::lang::ArgumentOutOfRangeError("frame step must be finite and not negative");
  ++frameCount_;
  unscaledDeltaTime_ = step;
  // At scale 0 this is 0, so nothing is added to the accumulator while unscaled time goes on.
  deltaTime_ = step * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += step;
  if (mode_ == ClockMode::Manual) manualRealtime_ += step;
  fixedAccumulator_ += deltaTime_;
}

bool FrameClock::BeginFixedStep() {
  // What is left carries over: a 0.05 frame with a fixed delta of 0.02 gives two steps and leaves
  // about 0.01.
  if (fixedAccumulator_ < fixedDeltaTime_) return false;
  fixedAccumulator_ -= fixedDeltaTime_;
  BeginDirectFixedStep();
  return true;
}

// Leaves the accumulator alone, so a step run directly does not use up one that is due.
void FrameClock::BeginDirectFixedStep() {
  fixedTime_ += fixedDeltaTime_;
  inFixedStep_ = true;
}

}  // namespace engine
