/*
 * Keeps the enabled listeners in the order they were enabled and treats the front one as current,
 * so disabling it passes hearing to the next in line.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

const RecordRegistration<AudioListener> registration("engine.AudioListener", [](auto&) {});

}  // namespace

AudioListener* AudioListener::Current() { return enabled_.empty() ? nullptr : enabled_.front(); }

// NaN is tested first because clamp would return it unchanged: both of its comparisons are false.
void AudioListener::SetVolume(float value) { volume_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void AudioListener::OnEnable() {
  enabled_.push_back(this);
  if (enabled_.size() > 1) {
    Log::Warning("there are " + std::to_string(enabled_.size()) +
                     " audio listeners enabled; only the first one enabled is heard",
                 this);
  }
}

void AudioListener::OnDisable() { std::erase(enabled_, this); }

}  // namespace engine
