#pragma once
// Hands its object back to the instance pool a while after each enable: a timed recycler for
// effects lent by the pool. An object made inactive by other code before the time is up is left
// alone; enabled again, it counts down afresh.

#include "engine/scene/Behaviour.h"

namespace BrimelFrame::Tool {

class RecyclcCompent : public engine::Behaviour {
 public:
  float m_RecycleTime = 0.7f;  // seconds of scaled time

  // Also called by other code; each call counts the frame's time.
  void Update() override;

 protected:
  void OnEnable() override { m_recycletimer = m_RecycleTime; }

 private:
  float m_recycletimer = 0;
};

}  // namespace BrimelFrame::Tool
