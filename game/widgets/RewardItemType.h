#pragma once
// The kinds of reward icon, with the object template each is made from. The value also travels in
// the message OnGetAnimEnd.

#include <cstdint>
#include <string>
#include <string_view>

namespace Vostrelin {

enum class RewardItemType : int32_t {
  Coin = 0,
  Diamond = 1,
  Strength = 2,
  Activation = 3,
  Achievemnet = 4,
  Function = 5,
  FunctionLanguage = 6,
  ActivityEntrance = 7,
  Soul = 8,
  Hero = 9,
  Marrow = 10,
  Equipment = 11,
  Liveness = 12,
  GetReward = 13,
};

// The template's name; empty for a value outside the enumeration.
std::string_view RewardItemTemplateName(RewardItemType type);

}  // namespace Vostrelin
