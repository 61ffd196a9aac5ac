#pragma once
// A critical strike: punches up and drifts sideways; its icon is scaled by the widget's size.

#include "battle/ui/BaseDamage.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Vostrelin {

class PlayerStrike : public BaseDamage {
 public:
  engine::Ref<engine::Image> strikeIcon;

  void OnCreate() override;
  void InitAnim(bool isRight) override;
};

}  // namespace Vostrelin
