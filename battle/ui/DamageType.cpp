/*
 * Maps each damage type to its printable name and to the template its widget is made from. Both
 * come from the same table for most types, so an entry there is also part of an asset path:
 * respelling one, even "PosionDamage", needs the template renamed too.
 */
#include "battle/ui/DamageType.h"

#include <array>

namespace Vostrelin {
namespace {

// Indexed by the enum value, so the order must follow the enumeration: value 4 gives
// "PlayerRecover".
constexpr std::array<const char*, 9> kNames = {"PlayerDamage",  "PlayerStrike",  "EnemyDamage",
                                               "OutBorderDeathDamage", "PlayerRecover", "DeathDagame",
                                               "BloodDamage",   "PosionDamage",  "AddDamage"};

bool Named(DamageType type) {
  const auto value = static_cast<int32_t>(type);
  return value >= 0 && value < static_cast<int32_t>(kNames.size());
}

}  // namespace

std::string DamageTypeName(DamageType type) {
  if (!Named(type)) return std::to_string(static_cast<int32_t>(type));
  return kNames[static_cast<size_t>(type)];
}

// A value outside the enumeration matches no case and gets no template either.
std::optional<std::string> DamageTemplateName(DamageType type) {
  switch (type) {
    case DamageType::PlayerDamage:
    case DamageType::DeathDagame:
    case DamageType::AddDamage:
      return "PlayerDamage";
    case DamageType::PlayerStrike:
    case DamageType::EnemyDamage:
    case DamageType::PlayerRecover:
    case DamageType::BloodDamage:
    case DamageType::PosionDamage:
      return DamageTypeName(type);
    case DamageType::OutBorderDeathDamage:
      break;
  }
  return std::nullopt;
}

}  // namespace Vostrelin
