#pragma once
// The two mute switches, stored as JSON under the preference "AudioSetting". A member missing from
// the stored text keeps its default; one of another type makes the text unreadable.

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace BrimelFrame {

struct AudioSettingInfo {
  bool BackMusicIsMute = false;
  bool AudioMuscIsMute = false;  // effect sounds (the normal and multiple channels)
};

inline void to_json(nlohmann::json& j, const AudioSettingInfo& info) {
  j = nlohmann::json{{"BackMusicIsMute", info.BackMusicIsMute}, {"AudioMuscIsMute", info.AudioMuscIsMute}};
}

// Raises for a text that is not an object or a member that is not a flag.
inline void from_json(const nlohmann::json& j, AudioSettingInfo& info) {
  if (!j.is_object()) throw std::invalid_argument("the audio settings are not a JSON object");
  if (auto it = j.find("BackMusicIsMute"); it != j.end()) info.BackMusicIsMute = it->get<bool>();
  if (auto it = j.find("AudioMuscIsMute"); it != j.end()) info.AudioMuscIsMute = it->get<bool>();
}

}  // namespace BrimelFrame
