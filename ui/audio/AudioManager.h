#pragma once
// Plays every sound of the game by audio id, on three channels: the background music (one
// persistent source), normal sounds (at most one playing item per id) and multiple sounds (any
// number of overlapping items). Effect items come from a pool under "AudioRoot"; a play may name an
// owner, who can stop all its sounds at once. Two stored mute switches ("AudioSetting") hold back
// the background source and refuse effect plays. Each id plays at most once per 0.1 s of real time.
//
// The table is read once by LoadAudioConfig, which must have run before the first effect sound.
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "framework/Singleton.h"
#include "framework/pool/SimpleObjectPool.h"
#include "framework/tool/MyStringBuilder.h"
#include "ui/audio/AudioItem.h"
#include "ui/audio/AudioPlayerInfo.h"
#include "ui/audio/AudioSettingInfo.h"

namespace BrimelFrame {

class AudioManager : public Singleton<AudioManager> {
 public:
  using AudioConfig = HotVostrelin::Proto::SystemFunctionConfigAudioConfigConfig;
  using ItemRef = engine::Ref<AudioItem>;

  static constexpr const char* kSettingKey = "AudioSetting";
  static constexpr const char* kTablePath = "Assets/Configs/ProtoBytes/SystemFunctionConfigAudioConfig.bytes";
  // Rows after this many go in one a frame.
  static constexpr int32_t kRowsAtOnce = 21;

  // Fire-and-forget (a failure is logged). OnLoadOver runs after the last row, and not at all when
  // the table is missing or does not parse.
  void LoadAudioConfig(std::function<void()> OnLoadOver = nullptr);
  // The same read for a caller that waits for it: the task ends whether the table loaded or not.
  engine::tasks::Task<void> LoadAudioConfigAsync(std::function<void()> OnLoadOver = nullptr);
  // The playing item, or null (logged where it is a fault).
  engine::tasks::Task<ItemRef> PlayeAudio(int32_t id, int32_t belongtoId = -1);
  // The same for ids of the multiple channel only.
  engine::tasks::Task<ItemRef> PlayMutipleAudio(int32_t id, int32_t belongtoId = -1);

  // Made on first use: "BackMusic", kept across scene loads.
  ItemRef BackAudioSource();

  // The stored switches; absent or unreadable ones are replaced by both false (logged when
  // unreadable), which the preference store keeps from its next save on.
  AudioSettingInfo GetMusicSettingData();
  // Stores both, then mutes or unmutes the background source at once; effects already playing
  // play on.
  void SetMusicSettingData(bool backmusicIsmute, bool audioMuscIsMute);

  void PaseAudio(const ItemRef& item);
  void ResumeItem(const ItemRef& item);
  void StopAudio(const ItemRef& item);
  // Over the pooled items in use whose audio id is id.
  void PauseAllAudioBy(int32_t id);
  void ResumeAllAudioById(int32_t id);
  void StopAllAudioBy(int32_t id);
  // Over every pooled item in use, the background item first when asked.
  void PauseAllAudio(bool containsBackMusic = false);
  void ResumeAllAudio(bool containsBackMusic = false);
  void StopAllAudio(bool containsBackMusic = false);
  void StopAudioByBelongToId(int32_t belongToId);
  void RecycleAudioItem(const ItemRef& item);

  engine::Ref<engine::SceneObject> m_audioParent;
  engine::Ref<engine::SceneObject> m_backMusicGo;
  float m_Valume = 1;
  int32_t MaxPlayCount = 5;
  float MinPlayInternal = 0.1f;
  const std::string m_audioclipPath = "Assets/AudioClips/";
  SimpleObjectPool<AudioItem> m_mutipleAudioSourcePool{&AudioManager::GetMutipleAudioSources};
  std::vector<int32_t> m_normalAudios;
  std::map<int32_t, std::vector<ItemRef>> m_BelongToAudioDic;
  std::map<int32_t, AudioConfig> m_audioDic;
  std::map<int32_t, std::shared_ptr<AudioPlayerInfo>> m_audioPlayeInfoDic;
  ItemRef m_backAudioSource;
  std::shared_ptr<Tool::MyStringBuilder> m_audioNameBuilder;

 private:
  friend class Singleton<AudioManager>;
  AudioManager() = default;

  engine::tasks::Task<engine::Ref<engine::AudioClip>> LoadAudoClip(std::string name);
  engine::tasks::Task<bool> LoadAudoClip(int32_t id);
  ItemRef GetPlayAudioSource(int32_t id);
  const AudioConfig* GetAudioConfig(int32_t id) const;
  std::shared_ptr<AudioPlayerInfo> PlayerInfo(int32_t id) const;
  ItemRef GetAuidoItem();
  ItemRef AudioSourcePlay(const AudioConfig& audioInfo, int32_t belongtoId, engine::Ref<engine::AudioClip> clip = {});
  // The pooled items in use, copied: what is done to them may send one back to the pool.
  std::vector<ItemRef> ItemsInUse() const;
  static ItemRef GetMutipleAudioSources();
};

}  // namespace BrimelFrame
