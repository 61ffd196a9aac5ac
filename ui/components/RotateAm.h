#pragma once
// Turns its transform about its own axes at m_RotateSpeed degrees per second of scaled time.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class RotateAm : public engine::Behaviour {
 public:
  engine::Vector3 m_RoateAxisl;
  float m_RotateSpeed = 0;

 protected:
  void Update() override;
};
