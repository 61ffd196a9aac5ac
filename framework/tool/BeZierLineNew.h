#pragma once
// Moves the mover through the sampled path with a sequence of linear world-position tweens, in
// m_during seconds all told (N samples give N - 1 moves of m_during / N each). Takes no fixed
// steps: pausing, the move pattern, the rests and the return to the path do not touch it.
//
// The run-over callback fires when the sequence completes. Stopping, any StartLineRun, a moved node
// and the component's destroy kill the running sequence without completing it; a destroyed mover
// ends it without touching the mover.

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/tool/BeZierLineBase.h"
#include "runtime/tween/Sequence.h"

namespace BrimelFrame::Tool {

class BeZierLineNew : public BeZierLineBase {
 public:
  BeZierLineNew() { m_during = 1; }

  void StopRunLine() override;

  // Every sample of every segment, in order.
  const std::vector<engine::Vector3>& posV3List() const { return m_posV3List; }

 protected:
  void OnRunReset() override { KillSequence(); }
  void OnPathStarted() override { RunSequence(); }
  void OnNodeMoved() override { RunSequence(); }
  void OnBeforeDestroy() override { KillSequence(); }

 private:
  // From the first sample, anew. Without a path the error is logged and nothing runs; a missing
  // mover raises NullReferenceError.
  void RunSequence();
  void KillSequence();

  std::vector<engine::Vector3> m_posV3List;
  std::shared_ptr<runtime::tween::Sequence> _sequence;
};

}  // namespace BrimelFrame::Tool
