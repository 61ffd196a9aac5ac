#pragma once
// The reward icons that fly the base flight and go back to the instance pool at the end. The
// diamond tells the bus its count first.

#include "game/widgets/RewardItem.h"

namespace Vostrelin {

class CoinItem : public RecyclingRewardItem {
 public:
  CoinItem() : RecyclingRewardItem(RewardItemType::Coin) {}
};

class ActivationItem : public RecyclingRewardItem {
 public:
  ActivationItem() : RecyclingRewardItem(RewardItemType::Activation) {}
};

class AchievementRewardItem : public RecyclingRewardItem {
 public:
  AchievementRewardItem() : RecyclingRewardItem(RewardItemType::Achievemnet) {}
};

class SoulItem : public RecyclingRewardItem {
 public:
  SoulItem() : RecyclingRewardItem(RewardItemType::Soul) {}
};

class MarrowItem : public RecyclingRewardItem {
 public:
  MarrowItem() : RecyclingRewardItem(RewardItemType::Marrow) {}
};

class LivenessItem : public RecyclingRewardItem {
 public:
  LivenessItem() : RecyclingRewardItem(RewardItemType::Liveness) {}
};

class DiamondItem : public RewardItem {
 public:
  DiamondItem() : RewardItem(RewardItemType::Diamond) {}

  // The callback, then OnGetAnimEnd with [count, Diamond] as its first datum, then the pool.
  void OnComplete() override;
};

}  // namespace Vostrelin
