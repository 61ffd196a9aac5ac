#pragma once
// Damage taken by the player: placed a little above its target with a random sideways offset, then
// rises.

#include "battle/ui/BaseDamage.h"

namespace Vostrelin {

class EnemyDamage : public BaseDamage {
 public:
  static constexpr float kRaise = 51;
  static constexpr int kSpreadMin = -100;
  static constexpr int kSpreadEnd = 100;  // exclusive

  void Init(float attack, bool isRight, const engine::Ref<engine::Transform>& tr) override;
  void InitAnim(bool isRight) override;
};

}  // namespace Vostrelin
