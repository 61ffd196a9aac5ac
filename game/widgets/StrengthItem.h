#pragma once
// The strength icon. When the fight starts (isStartFight) it lands with a bounce: the move and
// scale to the target take flyTime - maxTime - minTime (never less than 0), then it swells to
// startSize * maxNum over maxTime and settles at startSize * minNum over minTime.

#include "game/widgets/RewardItem.h"

namespace Vostrelin {

class StrengthItem : public RecyclingRewardItem {
 public:
  StrengthItem() : RecyclingRewardItem(RewardItemType::Strength) {}

  float maxNum = 1.8f;
  float minNum = 1.6f;
  float maxTime = 0.1f;
  float minTime = 0.1f;

  void Init(engine::Vector3 from, engine::Vector3 to, float delay, Callback completeCallback = nullptr) override;
};

}  // namespace Vostrelin
