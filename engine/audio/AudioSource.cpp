/*
 * Derives playback from a state, a start time and a paused position, without any per-frame update:
 * queries compare the unscaled clock with startsAt_. A clip that runs out leaves state_ at
 * Playing, so code here must ask isPlaying rather than read the state.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Sources also come out of object templates.
const RecordRegistration<AudioSource> registration("engine.AudioSource", [](auto& r) {
  r.Field("clip", &AudioSource::clip);
  r.Field("volume", &AudioSource::volume);
  r.Field("loop", &AudioSource::loop);
  r.Field("mute", &AudioSource::mute);
  r.Field("playOnAwake", &AudioSource::playOnAwake);
});

}  // namespace

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float delay) {
  if (!isActiveAndEnabled()) {
    Log::Warning("an audio source that is disabled or inactive cannot play", this);
    return;
  }
  state_ = State::Playing;
  startsAt_ = Time::unscaledTime() + (delay > 0 ? delay : 0);
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  pausedPosition_ = Elapsed();
  state_ = State::Paused;
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  // Moves the start back so that Elapsed() goes on from the stored value: paused at 3 and resumed
  // at clock 10, the start becomes 7. A pause during a delay stored a negative value; -2 puts the
  // start at 12.
  startsAt_ = Time::unscaledTime() - pausedPosition_;
}

void AudioSource::Stop() { state_ = State::Stopped; }

float AudioSource::Elapsed() const { return Time::unscaledTime() - startsAt_; }

// Reads clip without a null check, so the caller tests it first.
bool AudioSource::Ended() const { return !loop && Elapsed() >= clip->Length(); }

bool AudioSource::isPlaying() const {
  if (state_ != State::Playing || !clip) return false;
  // A delay still running plays, also for a clip of no length.
  return Elapsed() < 0 || !Ended();
}

float AudioSource::time() const {
  if (!clip) return 0;
  const float length = clip->Length();
  float position = 0;
  if (state_ == State::Paused) {
    position = pausedPosition_;
  } else if (isPlaying()) {
    position = Elapsed();
  }
  if (position <= 0) return 0;
  // A looping position wraps: 7.5 in a clip of length 3 gives 1.5. A zero length would make fmod
  // return NaN.
  if (loop && length > 0) return std::fmod(position, length);
  return std::min(position, length);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
