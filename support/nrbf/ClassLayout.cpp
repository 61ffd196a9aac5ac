/*
 * Looks up members by a linear search in declaration order, so the first match wins when names
 * repeat.
 */
#include "support/nrbf/ClassLayout.h"

namespace support::nrbf {

std::optional<std::size_t> ClassLayout::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < memberNames.size(); ++i) {
    if (memberNames[i] == name) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> ClassLayout::IndexOfProperty(std::string_view property) const {
  for (std::size_t i = 0; i < memberNames.size(); ++i) {
    std::string_view name = memberNames[i];
    // The size test comes first to keep the index of '>' in range. Requiring '>' right after the
    // name stops "Na" from matching "<Name>k__BackingField".
    if (name.size() > property.size() + 1 && name.front() == '<' && name.substr(1, property.size()) == property &&
        name[property.size() + 1] == '>') {
      return i;
    }
  }
  return std::nullopt;
}

std::string BackingFieldName(std::string_view property) { return "<" + std::string(property) + ">k__BackingField"; }

}  // namespace support::nrbf
