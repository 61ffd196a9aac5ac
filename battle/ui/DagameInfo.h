#pragma once
// One queued request for a floating number; the records are pooled by the factory.

#include <utility>

#include "battle/ui/DamageType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

namespace Vostrelin {

class DagameInfo {
 public:
  DamageType type = DamageType::PlayerDamage;
  float attack = 0;
  engine::Ref<engine::Transform> tr;
  bool isRight = true;

  void SetInfo(DamageType damageType, float mattack, engine::Ref<engine::Transform> mtr, bool misRight) {
    type = damageType;
    attack = mattack;
    tr = std::move(mtr);
    isRight = misRight;
  }
};

}  // namespace Vostrelin
