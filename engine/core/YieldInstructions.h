#pragma once
// What a routine may yield. `co_yield nullptr` is the same as WaitForNextFrame.

#include <functional>
#include <utility>

namespace engine {

// Resumes in the routine phase of the next frame.
struct WaitForNextFrame {};

// Resumes at the first routine phase whose game (scaled) time reaches the time of the yield plus
// seconds; 0 or less resumes next frame. Never ends while the time scale is 0.
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds = 0;
};

// The same on real (unscaled) time.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds = 0;
};

// Passes at once when the condition already holds, else checks it once per frame.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
};

// Waits while the condition holds: passes at once when it does not.
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
};

// Resumes in the end-of-frame phase of the current frame.
struct WaitForEndOfFrame {};

// Resumes after the next fixed step.
struct WaitForFixedUpdate {};

}  // namespace engine
