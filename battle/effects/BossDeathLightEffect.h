#pragma once
// The light where a boss dies: shown at a place and size, it goes back to the instance pool (no
// limit on the pool, moved under its hidden parent) once its timer, running at m_ScalSpeed, reaches
// EffectTime.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class BossDeathLightEffect : public engine::Behaviour {
 public:
  float m_ScalSpeed = 0;
  float m_RotateSpeed = 0;  // a template value nothing reads
  float m_timer = 0;
  float EffectTime = 1.7f;

  // The object lives under the pool's scene parent at the origin, so local and world agree.
  void Show(engine::Vector3 showpos, engine::Vector3 showscal);

 protected:
  void Update() override;
};
