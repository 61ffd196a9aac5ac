#pragma once
// Grows its transform from a start to an end scale over m_ScalTime seconds of scaled time, and with
// m_ScalBack shrinks it back after a pause of m_moveBackInternal seconds (the pause is spent once;
// StartScal does not restore it). One branch runs a frame: the growing one while the timer is
// below 1, else the return.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace BrimelFrame::Tool {

class ScalAmTool : public engine::Behaviour {
 public:
  bool m_AutoScal = true;
  bool m_ScalBack = false;
  float m_moveBackInternal = 1;
  float m_ScalTime = 0.5f;
  float m_StartScal = 0;
  float m_EndScal = 1;
  float m_timer = 0;
  engine::Vector3 m_startScal;
  engine::Vector3 m_endScal;

  // Shows the object and plays again from the start scale.
  void StartScal();
  void ResetScal();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace BrimelFrame::Tool
