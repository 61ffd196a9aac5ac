#pragma once
// The warning that pops once at each attack: its icon punches for showTime seconds (whatever time
// is asked) and is hidden again.

#include "battle/ui/EnemyAttackTip.h"

namespace Vostrelin {

class AttackTipsOnce : public EnemyAttackTip {
 public:
  static constexpr float kPunch = 0.5f;

  void Init(const engine::Ref<engine::Transform>& holder, engine::Vector2 offset, engine::Vector3 newSize) override;
  void RecycleSelf() override { Release(); }
  void ShowAttack(float time);
};

}  // namespace Vostrelin
