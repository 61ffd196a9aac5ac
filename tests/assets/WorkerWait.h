#pragma once
// Steps a test world until a condition that a worker thread brings about holds. Frames on the
// manual clock cost nothing, so the bound is wall time, not a frame count; the loop yields
// between frames and never sleeps.

#include <chrono>
#include <functional>
#include <thread>

#include "tests/fixtures/TestWorld.h"

namespace vostre::test {

inline bool StepUntilWithin(TestWorld& world, const std::function<bool()>& condition,
                            std::chrono::seconds limit = std::chrono::seconds(20)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    world.Step();
    std::this_thread::yield();
  }
  return condition();
}

}  // namespace vostre::test
