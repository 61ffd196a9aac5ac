#pragma once
// The kinds of floating battle numbers. The value picks the widget template and the widget class;
// OutBorderDeathDamage has neither.

#include <cstdint>
#include <optional>
#include <string>

namespace Vostrelin {

enum class DamageType : int32_t {
  PlayerDamage = 0,
  PlayerStrike = 1,
  EnemyDamage = 2,
  OutBorderDeathDamage = 3,
  PlayerRecover = 4,
  DeathDagame = 5,
  BloodDamage = 6,
  PosionDamage = 7,
  AddDamage = 8,
};

// The enumeration name, or the number for a value without one.
std::string DamageTypeName(DamageType type);
// The template of the type: its own name, except that 0, 5 and 8 share "PlayerDamage"; none for a
// type without a widget.
std::optional<std::string> DamageTemplateName(DamageType type);

}  // namespace Vostrelin
