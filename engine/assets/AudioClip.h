#pragma once
// A sound's facts; no samples are kept because nothing is played aloud.

#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class AudioClip final : public Asset {
 public:
  AudioClip(std::string name, float length, int32_t frequency = 44100, int32_t channels = 2)
      : Asset(std::move(name)), length_(length), frequency_(frequency), channels_(channels) {}

  // Seconds.
  float Length() const { return length_; }
  int32_t Frequency() const { return frequency_; }
  int32_t Channels() const { return channels_; }

 private:
  float length_ = 0;
  int32_t frequency_ = 44100;
  int32_t channels_ = 2;
};

}  // namespace engine
