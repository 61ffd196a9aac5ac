#pragma once
// Where sounds are heard from: one per run. The listener's volume and pause flag are global, as
// there is one mixer; a second enabled listener is reported, and the first one enabled stays the
// one heard.

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
 public:
  // The listener heard: the first enabled one still enabled, or null.
  static AudioListener* Current();

  static float volume() { return volume_; }
  // Clamped to 0..1.
  static void SetVolume(float value);
  static bool pause() { return pause_; }
  static void SetPause(bool value) { pause_ = value; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::vector<AudioListener*> enabled_;
  static inline float volume_ = 1;
  static inline bool pause_ = false;
};

}  // namespace engine
