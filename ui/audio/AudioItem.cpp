/*
 * Drives one audio source and finds out by polling each frame when its sound has ended.
 * SetAudioSource must run first, because the other operations use the source it adds.
 */
#include "ui/audio/AudioItem.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "ui/audio/AudioManager.h"

namespace BrimelFrame {

void AudioItem::SetAudioSource(bool isbackAudio) {
  mAudiosouce = sceneObject()->AddComponent<engine::AudioSource>();
  mAudiosouce->playOnAwake = false;
  m_isbackAudio = isbackAudio;
}

void AudioItem::Play(const AudioConfig& audioInfo, engine::Ref<engine::AudioClip> clip, float volumemutiple,
                     int32_t belongToId) {
  sceneObject()->SetActive(true);
  mBelongToId = belongToId;
  mAudioId = audioInfo.id();
  mAudiosouce->clip = std::move(clip);
  mAudiosouce->volume = audioInfo.volume() * volumemutiple;
  mAudiosouce->loop = audioInfo.loop();
  mAudiosouce->PlayDelayed(audioInfo.delay());
}

void AudioItem::Pause() {
  m_isPause = true;
  if (mAudiosouce->isPlaying()) mAudiosouce->Pause();
}

void AudioItem::Resume() {
  m_isPause = false;
  if (!mAudiosouce->isPlaying()) mAudiosouce->UnPause();
}

void AudioItem::Stop(int32_t belongtoid) {
  // With the default of -1 only an unowned item stops; one owned by 7 needs Stop(7).
  if (!sceneObject()->activeSelf() || belongtoid != mBelongToId) return;
  m_isPause = false;
  mAudiosouce->Stop();
}

void AudioItem::Mute(bool ismute) { mAudiosouce->mute = ismute; }

void AudioItem::Update() {
  // The pause flag is needed because a paused source is not playing either and would be recycled.
  if (!mAudiosouce->isPlaying() && !m_isPause && !m_isbackAudio) Recycle();
}

void AudioItem::Recycle() {
  // Comes before the ids are cleared: the manager reads both to remove the item from its lists.
  AudioManager::Instance()->RecycleAudioItem(engine::Ref<AudioItem>(this));
  sceneObject()->SetActive(false);
  mBelongToId = -1;
  mAudioId = -1;
}

}  // namespace BrimelFrame
