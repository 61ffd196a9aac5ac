#pragma once
// A heal: "+" and the amount, rising in the world.

#include "battle/ui/BaseDamage.h"

namespace Vostrelin {

class PlayerRecover : public BaseDamage {
 public:
  void Init(float attack, bool isRight, const engine::Ref<engine::Transform>& tr) override;
  void InitAnim(bool isRight) override;
};

}  // namespace Vostrelin
