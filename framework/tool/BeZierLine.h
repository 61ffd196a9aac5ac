#pragma once
// Steps a mover along the sampled path, one sample per fixed step, in one of five patterns. Every
// pattern but Normal rests at its turning points and, when other code pushed the mover off the
// path, first glides it back to where its last step left it.

#include "engine/scene/Behaviour.h"
#include "framework/tool/BeZierLineBase.h"

namespace BrimelFrame::Tool {

class BeZierLine : public BeZierLineBase {
 public:
  BeZierLine() = default;

  // Stops every BeZierLine.
  static inline bool LinePause = false;
  // Time credited to each follower per fixed step; a step is taken once a whole fixed-step length
  // has been credited, so a smaller credit slows every follower down.
  static inline float LineFixedDeltaTime = 0.02f;

 protected:
  void FixedUpdate() override;
  void OnBeforeDestroy() override {}

 private:
  void RunPattern();
  void RunNormal();
  void RunPingPang();
  void RunLoop();
  void RunPartLoop();
  void RunPartPingPang();
  // True while a rest is counted down or the mover glides back; no step is taken then.
  bool Waits();

  void ForwardStep();
  void BackwardStep();
  // Along the current segment only: true once its last sample is reached.
  bool StepAlongSegment();
  void Face(engine::Vector3 point);
  void MoveTo(engine::Vector3 point);
};

}  // namespace BrimelFrame::Tool
