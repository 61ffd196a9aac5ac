/*
 * Turns an audio id into a playing AudioItem. Loading the table fills two maps, one of rows and
 * one of play records. A play asks the id's record whether it may start, loads the clip if the
 * record holds none, then takes an item for the channel the row names. Effect items come from a
 * pool and return through RecycleAudioItem, which AudioItem calls once its sound has ended and
 * which also frees the id and the owner's entry. Group pause, resume and stop walk the pool's
 * items in use, or one owner's list.
 */
#include "ui/audio/AudioManager.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

#include "assets/abframe/ResourceManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/ControlCharacters.h"
#include "engine/core/Object.h"
#include "engine/tasks/FrameWait.h"
#include "framework/MyDebuger.h"
#include "framework/tool/LocalPrefsTool.h"
#include "framework/tool/StringBuilderTool.h"
#include "ui/audio/AudioTable.h"
#include "ui/audio/AudioType.h"

namespace BrimelFrame {

using ABFrame::ResourceManager;
using engine::tasks::Task;

namespace {

std::string Id(int32_t id) { return std::to_string(id); }

}  // namespace

void AudioManager::LoadAudioConfig(std::function<void()> OnLoadOver) { LoadAudioConfigAsync(std::move(OnLoadOver)).Forget(); }

Task<void> AudioManager::LoadAudioConfigAsync(std::function<void()> OnLoadOver) {
  MyDebuger::LogTime("LoadAudioConfig");
  // The host is never the editor, so the multiplier always starts at 1.
  m_Valume = 1;
  const std::string path(kTablePath);
  engine::Ref<engine::TextAsset> asset = co_await ResourceManager::Instance()->LoadResource<engine::TextAsset>(std::string_view(path));
  if (!asset) {
    MyDebuger::LogError("LoadAudioConfig the audio table " + path + " is missing");
    co_return;
  }
  // Made before the bytes are parsed, so a table that does not parse still leaves effect items a
  // parent that survives scene loads.
  m_audioParent = engine::SceneObject::Create("AudioRoot");
  engine::Object::DontDestroyOnLoad(m_audioParent);
  const auto table = HotVostrelin::Proto::ParseAudioTable(asset->Bytes());
  if (!table) {
    MyDebuger::LogError("LoadAudioConfig the audio table " + path + " does not parse as SystemFunctionConfigAudioConfigConfigData");
    co_return;
  }
  const auto& rows = table->systemfunctionconfigaudioconfigconfigs();
  if (rows.empty()) MyDebuger::LogWarning("音乐配置文件中没有找到可用信息");
  for (int row = 0; row < rows.size(); ++row) {
    // Rows 0 to 20 go in without a wait, and each later row first waits a frame: 100 rows take 79
    // more frames. Until its row is in, an id counts as not found.
    if (row >= kRowsAtOnce) co_await engine::tasks::NextFrame();
    const AudioConfig& config = rows[row];
    // A repeated id replaces the earlier row and starts a fresh play record, without the clip the
    // old record held.
    m_audioDic[config.id()] = config;
    m_audioPlayeInfoDic[config.id()] = std::make_shared<AudioPlayerInfo>(config.id(), MaxPlayCount, MinPlayInternal);
  }
  MyDebuger::LogTime("LoadAudioConfig");
  if (OnLoadOver) OnLoadOver();
}

Task<AudioManager::ItemRef> AudioManager::PlayeAudio(int32_t id, int32_t belongtoId) {
  // Holding the shared pointer keeps this record alive across the wait below, even if the map's
  // entry is replaced meanwhile.
  std::shared_ptr<AudioPlayerInfo> info = PlayerInfo(id);
  if (!info) {
    MyDebuger::LogError("play audio fail  not found audio " + Id(id));
    co_return ItemRef();
  }
  // A refusal gives null without a log line, unlike an unknown id.
  if (!info->CanPlay()) co_return ItemRef();
  // A clip that does not load still starts its item, silent; it goes back to the pool next frame.
  const bool loaded = co_await LoadAudoClip(id);
  static_cast<void>(loaded);
  // Looked up after the wait, so the play uses the row the map holds by then; the copy below no
  // longer depends on the map.
  const AudioConfig* config = GetAudioConfig(id);
  if (!config) {
    MyDebuger::LogError("play audio fail  not found audio " + Id(id));
    co_return ItemRef();
  }
  const AudioConfig row = *config;
  co_return AudioSourcePlay(row, belongtoId, info->mClip);
}

Task<AudioManager::ItemRef> AudioManager::PlayMutipleAudio(int32_t id, int32_t belongtoId) {
  std::shared_ptr<AudioPlayerInfo> info = PlayerInfo(id);
  // Logged and null, as PlayeAudio answers, rather than a task failing where nobody may look.
  if (!info) {
    MyDebuger::LogError("play audio fail  not found audio " + Id(id));
    co_return ItemRef();
  }
  if (!info->CanPlay()) co_return ItemRef();
  const AudioConfig* config = GetAudioConfig(id);
  // A missing row gives an empty type, which fails the test below just as a wrong channel does.
  // The test precedes the load, so a wrong id costs no clip.
  const std::string type = config ? config->audiotype() : std::string();
  if (type != "MutipleMusic") {
    MyDebuger::LogWarning("audio type is wrong " + engine::EscapedText(type) + " id=" + Id(id) + " belongToId " + Id(belongtoId));
    co_return ItemRef();
  }
  const bool loaded = co_await LoadAudoClip(id);
  // Stricter than PlayeAudio: without a clip no item is taken at all.
  if (!loaded) {
    MyDebuger::LogError("PlayMutipleAudio play audio fail  not found audio " + Id(id) + " belongToId " + Id(belongtoId));
    co_return ItemRef();
  }
  config = GetAudioConfig(id);
  if (!config) {
    MyDebuger::LogError("play audio fail  not found audio " + Id(id));
    co_return ItemRef();
  }
  const AudioConfig row = *config;
  // No clip is passed; AudioSourcePlay takes it from the record that the load has just filled.
  co_return AudioSourcePlay(row, belongtoId);
}

AudioManager::ItemRef AudioManager::BackAudioSource() {
  if (!m_backAudioSource) {
    m_backMusicGo = engine::SceneObject::Create("BackMusic");
    engine::Object::DontDestroyOnLoad(m_backMusicGo);
    m_backAudioSource = m_backMusicGo->AddComponent<AudioItem>();
    // Marked as background, which keeps its Update from sending it to the effect pool.
    m_backAudioSource->SetAudioSource(true);
  }
  return m_backAudioSource;
}

AudioSettingInfo AudioManager::GetMusicSettingData() {
  try {
    return Tool::LocalPrefsTool::GetData<AudioSettingInfo>(kSettingKey, AudioSettingInfo{});
  } catch (const std::exception& error) {
    // Replaced at once, so one unreadable text is reported once, not on every play.
    MyDebuger::LogError(std::string("the stored audio settings cannot be read, the defaults replace them: ") +
                        engine::EscapedText(error.what()));
    const AudioSettingInfo defaults;
    Tool::LocalPrefsTool::SetData(kSettingKey, defaults);
    return defaults;
  }
}

void AudioManager::SetMusicSettingData(bool backmusicIsmute, bool audioMuscIsMute) {
  Tool::LocalPrefsTool::SetData(kSettingKey, AudioSettingInfo{backmusicIsmute, audioMuscIsMute});
  // Makes the source if there is none yet, so the switch already holds when the first music plays.
  BackAudioSource()->Mute(backmusicIsmute);
}

void AudioManager::PaseAudio(const ItemRef& item) {
  if (item) item->Pause();
}

void AudioManager::ResumeItem(const ItemRef& item) {
  if (item) item->Resume();
}

void AudioManager::StopAudio(const ItemRef& item) {
  // Stop gets its default owner of -1 here, so an item started with an owner plays on.
  if (item) item->Stop();
}

// The background item is not in the pool, so its id matches nothing here or in the two operations
// below.
void AudioManager::PauseAllAudioBy(int32_t id) {
  for (const ItemRef& item : ItemsInUse()) {
    if (item && item->mAudioId == id) item->Pause();
  }
}

void AudioManager::ResumeAllAudioById(int32_t id) {
  for (const ItemRef& item : ItemsInUse()) {
    if (item && item->mAudioId == id) item->Resume();
  }
}

void AudioManager::StopAllAudioBy(int32_t id) {
  for (const ItemRef& item : ItemsInUse()) {
    // As in StopAudio, this reaches only items without an owner.
    if (item && item->mAudioId == id) item->Stop();
  }
}

void AudioManager::PauseAllAudio(bool containsBackMusic) {
  if (containsBackMusic) BackAudioSource()->Pause();
  for (const ItemRef& item : ItemsInUse()) {
    if (item) item->Pause();
  }
}

void AudioManager::ResumeAllAudio(bool containsBackMusic) {
  if (containsBackMusic) BackAudioSource()->Resume();
  for (const ItemRef& item : ItemsInUse()) {
    if (item) item->Resume();
  }
}

// Owned effect items play on here too; StopAudioByBelongToId is the call that ends them.
void AudioManager::StopAllAudio(bool containsBackMusic) {
  if (containsBackMusic) BackAudioSource()->Stop();
  for (const ItemRef& item : ItemsInUse()) {
    if (item) item->Stop();
  }
}

void AudioManager::StopAudioByBelongToId(int32_t belongToId) {
  auto owned = m_BelongToAudioDic.find(belongToId);
  if (owned == m_BelongToAudioDic.end()) return;
  // Copied so that the walk stays valid if the owner's list changes during it. Stopping does not
  // take an item off the list; that happens when the item is recycled.
  const std::vector<ItemRef> items = owned->second;
  for (const ItemRef& item : items) {
    if (item) item->Stop(belongToId);
  }
}

void AudioManager::RecycleAudioItem(const ItemRef& item) {
  if (!item) return;
  // Removing the id lets a normal sound play again. Ids of the multiple channel are never listed,
  // so for them the search finds nothing.
  if (auto normal = std::find(m_normalAudios.begin(), m_normalAudios.end(), item->mAudioId); normal != m_normalAudios.end()) {
    m_normalAudios.erase(normal);
  }
  if (item->mBelongToId != -1) {
    // The owner's list stays, empty or not.
    if (auto owned = m_BelongToAudioDic.find(item->mBelongToId); owned != m_BelongToAudioDic.end()) {
      auto& list = owned->second;
      if (auto listed = std::find(list.begin(), list.end(), item); listed != list.end()) list.erase(listed);
    }
  }
  m_mutipleAudioSourcePool.Recycle(item);
}

Task<engine::Ref<engine::AudioClip>> AudioManager::LoadAudoClip(std::string name) {
  if (!m_audioNameBuilder) m_audioNameBuilder = Tool::StringBuilderTool::GetStringBuilder();
  m_audioNameBuilder->SetStrs(m_audioclipPath, name);
  // Copied: other loads reuse the builder while this one waits.
  const std::string path = m_audioNameBuilder->ToString();
  engine::Ref<engine::AudioClip> clip = co_await ResourceManager::Instance()->LoadResource<engine::AudioClip>(std::string_view(path));
  if (!clip) MyDebuger::LogError("not found " + engine::EscapedText(path));
  co_return clip;
}

Task<bool> AudioManager::LoadAudoClip(int32_t id) {
  std::shared_ptr<AudioPlayerInfo> info = PlayerInfo(id);
  if (!info) {
    MyDebuger::LogError("not found  audio id " + Id(id));
    co_return false;
  }
  // The first load leaves the clip in the record, so later plays of the id skip the resource
  // manager. Two plays that overlap before that each load it, and the later result stays.
  if (info->mClip) co_return true;
  const AudioConfig* config = GetAudioConfig(id);
  const std::string name = config ? config->audioname() : std::string();
  // Awaited from a local: g++ 12 mishandles a temporary (the copied name) inside a co_await.
  const Task<engine::Ref<engine::AudioClip>> loading = LoadAudoClip(name);
  engine::Ref<engine::AudioClip> clip = co_await loading;
  if (!clip) co_return false;
  info->mClip = clip;
  co_return true;
}

AudioManager::ItemRef AudioManager::GetPlayAudioSource(int32_t id) {
  const AudioConfig* config = GetAudioConfig(id);
  if (!config) {
    MyDebuger::LogError("play audio fail  not found audio " + Id(id));
    return {};
  }
  const std::optional<AudioType> type = ParseAudioType(config->audiotype());
  if (!type) {
    // Logged and null: a content mistake must not fail the play's task.
    MyDebuger::LogError("can not found audio type " + engine::EscapedText(config->audiotype()));
    return {};
  }
  switch (*type) {
    case AudioType::BackMusic: {
      ItemRef back = BackAudioSource();
      // Applied at each play because the source may have been made after the switch was stored, as
      // in a new run of the game. Unmuting is left to SetMusicSettingData.
      if (GetMusicSettingData().BackMusicIsMute) back->Mute(true);
      return back;
    }
    case AudioType::NormalMusic: {
      // A listed id still has an item that has not been recycled, paused ones included, so a
      // second play gets null without a log line.
      if (std::find(m_normalAudios.begin(), m_normalAudios.end(), id) != m_normalAudios.end()) return {};
      ItemRef item = GetAuidoItem();
      // Listed only once an item is in hand; a play refused by the mute switch must not block the
      // id, since no recycle would ever free it.
      if (item) m_normalAudios.push_back(id);
      return item;
    }
    case AudioType::MutipleMusic:
      return GetAuidoItem();
  }
  return {};
}

// The pointer leads into the map, so callers that go on to use the row after other work copy it
// first.
const AudioManager::AudioConfig* AudioManager::GetAudioConfig(int32_t id) const {
  auto found = m_audioDic.find(id);
  return found == m_audioDic.end() ? nullptr : &found->second;
}

std::shared_ptr<AudioPlayerInfo> AudioManager::PlayerInfo(int32_t id) const {
  auto found = m_audioPlayeInfoDic.find(id);
  return found == m_audioPlayeInfoDic.end() ? nullptr : found->second;
}

AudioManager::ItemRef AudioManager::GetAuidoItem() {
  // Checked before the pool is touched, so a muted play takes no item.
  if (GetMusicSettingData().AudioMuscIsMute) return {};
  auto& pool = m_mutipleAudioSourcePool;
  ItemRef item;
  // An item destroyed while free (one parented at a scene root before the table made "AudioRoot",
  // then a scene load) is dropped for the next one.
  for (;;) {
    // Noted before Allocate, which may empty the cache. A null item while something was cached is
    // a destroyed one: its entry leaves the in-use list and the loop tries again. A null with
    // nothing cached means a new item could not be had either, and giving up there keeps the loop
    // from running for ever.
    const bool cached = !pool.mCacheStack.empty();
    item = pool.Allocate();
    if (item) break;
    std::erase(pool.mUsingStack, item);
    if (!cached) return {};
  }
  // Set at each take, so an item first used before "AudioRoot" existed moves under it at its next
  // play.
  item->transform()->SetParent(m_audioParent ? m_audioParent->transform() : engine::Ref<engine::Transform>());
  return item;
}

AudioManager::ItemRef AudioManager::AudioSourcePlay(const AudioConfig& audioInfo, int32_t belongtoId,
                                                    engine::Ref<engine::AudioClip> clip) {
  ItemRef item = GetPlayAudioSource(audioInfo.id());
  // Null covers an unknown id or type, muted effects and a normal sound already playing; nothing
  // has been started or listed by then.
  if (!item) return {};
  if (!clip) {
    if (std::shared_ptr<AudioPlayerInfo> info = PlayerInfo(audioInfo.id())) clip = info->mClip;
  }
  // The multiplier scales the row's volume: a row at 0.8 with a multiplier of 1 plays at 0.8.
  item->Play(audioInfo, clip, m_Valume, belongtoId);
  // -1 stands for no owner, so such items enter no list. RecycleAudioItem relies on the same value
  // when it skips the owner lookup.
  if (belongtoId != -1) m_BelongToAudioDic[belongtoId].push_back(item);
  return item;
}

std::vector<AudioManager::ItemRef> AudioManager::ItemsInUse() const { return m_mutipleAudioSourcePool.mUsingStack; }

// The pool calls this when it needs a new item. It is static because the pool is given its address
// while the manager's members are still being initialised.
AudioManager::ItemRef AudioManager::GetMutipleAudioSources() {
  engine::Ref<engine::SceneObject> holder = engine::SceneObject::Create("AudioItem");
  ItemRef item = holder->AddComponent<AudioItem>();
  item->SetAudioSource(false);
  return item;
}

}  // namespace BrimelFrame
