#pragma once
// What a class record declares: the class, its library and its members' names and types. Every
// instance of a class read from one stream shares one layout.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/nrbf/MemberType.h"

namespace support::nrbf {

struct ClassLayout {
  std::string className;
  std::string libraryName;  // empty for a class of the runtime's core library
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;

  // The member named exactly `name`.
  std::optional<std::size_t> IndexOf(std::string_view name) const;
  // The hidden field of the auto-property `property`, found by the name inside its angle brackets.
  std::optional<std::size_t> IndexOfProperty(std::string_view property) const;
};

// The compiler's name for the field behind an auto-property: "<Name>k__BackingField".
std::string BackingFieldName(std::string_view property);

}  // namespace support::nrbf
