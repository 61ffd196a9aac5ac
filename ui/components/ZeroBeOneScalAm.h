#pragma once
// On each enable: scale (3, 3, 3), then a tween to the uniform scale m_scal over one second.

#include "engine/scene/Behaviour.h"

namespace Vostrelin {

class ZeroBeOneScalAm : public engine::Behaviour {
 public:
  float m_scal = 15;

 protected:
  void OnEnable() override;
};

}  // namespace Vostrelin
