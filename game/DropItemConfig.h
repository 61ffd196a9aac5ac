#pragma once
// Scene settings of dropped items; the values are set in the scene and only the hot-update code reads them.

#include "engine/scene/Behaviour.h"

namespace Vostrelin {

class DropItemConfig : public engine::Behaviour {
 public:
  float m_BeGettdRange = 5;  // pick-up range
  float m_GetherSpeed = 60;  // gathering speed
  float m_CoinRestTime = 1;  // how long a coin rests before it is gathered
};

}  // namespace Vostrelin
