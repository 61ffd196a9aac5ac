#pragma once
// Callbacks that later engine areas (input, tweens, render, web...) attach to a frame phase. Each
// runs after the phase's own work, in the order added; one added while its phase runs starts in
// the next frame. An exception is logged on the error channel and the phase goes on.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FramePhase.h"

namespace engine {

class PhaseHooks {
 public:
  using Hook = std::function<void()>;

  // Returns an id for Remove; 0 for an empty hook, which is not added.
  int32_t Add(FramePhase phase, Hook hook);
  // Safe from inside a hook; an unknown id does nothing.
  void Remove(int32_t id);
  void Run(FramePhase phase);

 private:
  struct Entry {
    int32_t id = 0;
    std::shared_ptr<Hook> hook;  // shared, so that a hook may remove itself while it runs
  };
  struct Phase {
    std::vector<Entry> entries;
    bool running = false;
    bool holes = false;  // removed entries left as empty hooks while running
  };

  std::array<Phase, kFramePhaseCount> phases_;
  int32_t nextId_ = 1;
};

}  // namespace engine
