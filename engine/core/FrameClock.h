#pragma once
// The clocks of one world. A manual clock (tests) moves only when the world steps: the step sets
// real and game time. A real clock (the host program) reads real time since start-up from the
// steady clock. Totals are kept in double and read as float, as the engine reports them.
//
// The wall clock is the system clock until a test sets it; from then on it runs on with the real
// time since start-up. The UTC offset is the system's until set.

#include <chrono>
#include <cstdint>

namespace engine {

enum class ClockMode { Manual, Real };

class FrameClock {
 public:
  using WallTime = std::chrono::system_clock::time_point;
  using LocalTime = std::chrono::local_time<std::chrono::system_clock::duration>;

  explicit FrameClock(ClockMode mode = ClockMode::Manual);

  ClockMode mode() const { return mode_; }
  int32_t frameCount() const { return frameCount_; }
  // Scaled; inside a fixed step the fixed delta.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Game (scaled) time; inside a fixed step the fixed time.
  float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  float fixedTime() const { return static_cast<float>(fixedTime_); }
  float realtimeSinceStartup() const;
  float timeScale() const { return timeScale_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  bool inFixedTimeStep() const { return inFixedStep_; }

  // A negative or not-a-number scale is refused with an engine error; 0 stops game time.
  void SetTimeScale(float scale);
  // Only positive values: anything else is refused with an engine error.
  void SetFixedDeltaTime(float seconds);
  // Manual clock only (the real clock raises InvalidOperationError).
  void SetRealtimeSinceStartup(double seconds);

  WallTime UtcNow() const;
  LocalTime LocalNow() const { return LocalTime((UtcNow() + UtcOffset()).time_since_epoch()); }
  std::chrono::seconds UtcOffset() const { return utcOffset_; }
  void SetWallClock(WallTime utcNow);
  void SetUtcOffset(std::chrono::seconds offset) { utcOffset_ = offset; }
  void UseSystemWallClock() { wallClockSet_ = false; }

  // Driven by the world. A negative or not-a-number step raises ArgumentOutOfRangeError.
  void BeginFrame(float step);
  // Takes one due fixed step off the accumulated scaled time and enters it; false when none is due.
  bool BeginFixedStep();
  // A fixed step run directly by a test, due or not.
  void BeginDirectFixedStep();
  void EndFixedStep() { inFixedStep_ = false; }

 private:
  double RealSeconds() const;

  ClockMode mode_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  int32_t frameCount_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedTime_ = 0;
  double manualRealtime_ = 0;
  float timeScale_ = 1;
  float fixedDeltaTime_ = 0.02f;
  float fixedAccumulator_ = 0;
  bool inFixedStep_ = false;

  bool wallClockSet_ = false;
  WallTime wallClockBase_{};
  double wallClockBaseRealtime_ = 0;
  std::chrono::seconds utcOffset_{0};
};

}  // namespace engine
