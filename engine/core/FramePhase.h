#pragma once
// The phases of one frame, in the order World::Step runs them.

namespace engine {

enum class FramePhase {
  Clocks,           // frame count, deltas, totals
  Starts,           // start callbacks of components enabled since the last frame
  FixedStep,        // once per fixed step that is due, after the fixed updates
  Input,            // this frame's scripted input becomes current
  Updates,          // update callbacks in activation order
  Routines,         // next-frame, timed and condition waits; finished asynchronous operations
  Tweens,           // tweens
  LateUpdates,      // late update callbacks
  SceneActivation,  // held scene loads that were allowed in an earlier frame
  Render,           // recorded render work
  EndOfFrame,       // end-of-frame waits
  Destroys,         // deferred destroys
};

inline constexpr int kFramePhaseCount = static_cast<int>(FramePhase::Destroys) + 1;

}  // namespace engine
