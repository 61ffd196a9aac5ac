#pragma once
// Whole-file reads and atomic whole-file writes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file's bytes; nullopt with error set when it is missing, not a regular file, larger than
// limit or unreadable.
std::optional<std::string> ReadFileBytes(const std::string& path, uint64_t limit, std::string& error);

// Writes to a temporary file in the same folder, syncs it and renames it over path, so path holds
// either the old or the whole new content. False with error set on failure (nothing left behind).
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace engine
