#pragma once
// Name <-> value tables of the game's enumerations: names are what logs print and what range rows
// parse. Each enumeration provides `EnumEntries(E)` returning its table; parsing is case-sensitive.

#include <span>
#include <string>
#include <string_view>

#include "support/lang/Exceptions.h"

namespace Vostrelin {

template <class E>
struct EnumEntry {
  std::string_view name;
  E value;
};

// The enumerator's name; a value outside the table prints as its number.
template <class E>
std::string EnumName(E value) {
  for (const auto& entry : EnumEntries(E{})) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<long long>(value));
}

template <class E>
bool TryParseEnum(std::string_view name, E& out) {
  for (const auto& entry : EnumEntries(E{})) {
    if (entry.name == name) {
      out = entry.value;
      return true;
    }
  }
  return false;
}

// Raises ArgumentError for a text that is no enumerator's name.
template <class E>
E ParseEnum(std::string_view name, std::string_view typeName) {
  E value{};
  if (!TryParseEnum(name, value)) {
    throw support::lang::ArgumentError("Requested value '" + std::string(name) + "' was not found in " +
                                       std::string(typeName) + ".");
  }
  return value;
}

}  // namespace Vostrelin
