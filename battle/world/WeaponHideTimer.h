#pragma once
// The weapons' shared count-down: armed with a time above 0, it runs down by the frame time and
// says once when it has run out.

struct WeaponHideTimer {
  // Arms the timer when the time is above 0.
  static void Arm(float& timer, float hideTime) {
    if (hideTime > 0) timer = hideTime;
  }
  // True in the frame the running timer reaches 0 or below.
  static bool RunsOut(float& timer, float deltaTime) {
    if (!(timer > 0)) return false;
    timer -= deltaTime;
    return timer <= 0;
  }
};
