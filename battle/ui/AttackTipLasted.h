#pragma once
// The warning shown for as long as an attack lasts.

#include "battle/ui/EnemyAttackTip.h"

namespace Vostrelin {

class AttackTipLasted : public EnemyAttackTip {
 public:
  void Init(const engine::Ref<engine::Transform>& holder, engine::Vector2 offset, engine::Vector3 newSize) override;
  void RecycleSelf() override { Release(); }
};

}  // namespace Vostrelin
