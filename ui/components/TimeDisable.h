#pragma once
// Hides its object a while after each enable (scaled time), and with m_Recycle hands it back to the
// instance pool (no size limit, asset kept, under the pool's hidden parent). A wait of 0 or less
// never hides.

#include "engine/scene/Behaviour.h"

namespace Vostrelin {

class TimeDisable : public engine::Behaviour {
 public:
  float m_WatiTiDisable = 0.7f;
  float m_timer = 0;
  bool m_Recycle = false;

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace Vostrelin
