#pragma once
// Bounded whole-file reads. (Kept files are written with engine::AtomicFile.)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file's bytes; nullopt with error set when it is missing, not a regular file, larger than
// limit or unreadable.
std::optional<std::string> ReadFileBytes(const std::string& path, uint64_t limit, std::string& error);

}  // namespace engine
