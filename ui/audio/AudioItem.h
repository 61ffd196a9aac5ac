#pragma once
// One sound of the audio manager: an engine audio source on its own scene object. Effect items
// (the normal and multiple channels) go back to the manager's pool in the first frame in which
// their source neither plays nor is paused; the background item never does.

#include <cstdint>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "ui/audio/SystemFunctionConfigAudioConfig.pb.h"

namespace BrimelFrame {

class AudioItem : public engine::Behaviour {
 public:
  using AudioConfig = HotVostrelin::Proto::SystemFunctionConfigAudioConfigConfig;

  // Adds the source (play on awake off) and marks the item as the background one or an effect.
  void SetAudioSource(bool isbackAudio = false);
  // Shows the object and starts the clip after the row's delay, at the row's volume times
  // volumemutiple, looping as the row says.
  void Play(const AudioConfig& audioInfo, engine::Ref<engine::AudioClip> clip, float volumemutiple, int32_t belongToId = -1);
  void Pause();
  void Resume();
  // Only an item on an active object whose owner is belongtoid: an owned item stops only through
  // its owner.
  void Stop(int32_t belongtoid = -1);
  void Mute(bool ismute);

  bool m_isbackAudio = false;
  int32_t mBelongToId = -1;
  int32_t mAudioId = -1;
  bool m_isPause = false;
  engine::Ref<engine::AudioSource> mAudiosouce;

 protected:
  void Update() override;

 private:
  void Recycle();
};

}  // namespace BrimelFrame
