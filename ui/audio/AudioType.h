#pragma once
// The channel a sound plays on, written by name in the audio table.

#include <cstdint>
#include <optional>
#include <string_view>

namespace BrimelFrame {

enum class AudioType : int32_t { BackMusic = 0, NormalMusic = 1, MutipleMusic = 2 };

// Only the three exact names (case-sensitive); anything else is null.
inline std::optional<AudioType> ParseAudioType(std::string_view name) {
  if (name == "BackMusic") return AudioType::BackMusic;
  if (name == "NormalMusic") return AudioType::NormalMusic;
  if (name == "MutipleMusic") return AudioType::MutipleMusic;
  return std::nullopt;
}

}  // namespace BrimelFrame
