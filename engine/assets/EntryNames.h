#pragma once
// Names that come from outside (archive entries, bundle descriptions, resource names) become paths
// inside a container or a folder; only relative names that stay inside it are accepted.

#include <string_view>

namespace engine {

// False for the empty name, a NUL byte or other control character, a backslash, a leading '/', and
// any ".." component.
bool IsSafeEntryName(std::string_view name);

}  // namespace engine
