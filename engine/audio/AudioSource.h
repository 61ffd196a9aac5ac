#pragma once
// A sound player on a scene object. Nothing is heard: the source keeps the state a mixer would
// follow (clip, volume, loop, mute, where the clip is), on unscaled time, so that pausing or slowing
// the game does not stretch a sound.
//
// isPlaying is true from Play (or PlayDelayed, during its delay too) until Pause, Stop, the object or
// the source going inactive, or the end of a clip that does not loop; muting does not change it. A
// source without a clip never plays.

#include "engine/assets/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  Ref<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  // Plays the clip when the source becomes enabled and active.
  bool playOnAwake = true;

  // From the clip's start, now. A disabled or inactive source refuses with an engine warning.
  void Play();
  // From the clip's start, delay seconds from now (a negative delay counts as none).
  void PlayDelayed(float delay);
  // Keeps the position (and what is left of a delay); nothing when not playing.
  void Pause();
  // Goes on from the paused position; nothing when not paused.
  void UnPause();
  void Stop();

  bool isPlaying() const;
  // Seconds into the clip: 0 while stopped or during a delay.
  float time() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };

  // Seconds since the clip's start, negative during a delay; read while playing.
  float Elapsed() const;
  bool Ended() const;

  State state_ = State::Stopped;
  float startsAt_ = 0;        // unscaled time at which the clip's start plays
  float pausedPosition_ = 0;  // Elapsed() when paused
};

}  // namespace engine
