/*
 * Reads the audio table, then asks the AudioManager to play one fixed sound and logs how it went.
 * A table that does not load or a refused play ends the coroutine with a warning instead of an
 * error.
 */
#include "startup/StartupSound.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ControlCharacters.h"
#include "framework/MyDebuger.h"
#include "ui/audio/AudioManager.h"

namespace vostre::app {

using BrimelFrame::AudioManager;

engine::tasks::Task<void> StartupSound::Play() {
  const std::string id = std::to_string(kStartupSoundId);
  auto tableIn = std::make_shared<bool>(false);
  // Made before the await: g++ 12 frees a capturing temporary of a co_await expression twice.
  std::function<void()> onLoadOver = [tableIn] { *tableIn = true; };
  const engine::tasks::Task<void> loading = AudioManager::Instance()->LoadAudioConfigAsync(std::move(onLoadOver));
  co_await loading;
  // The end of the load task alone does not tell success; the flag set by the callback does.
  if (!*tableIn) {
    MyDebuger::LogWarning("start-up sound " + id + " not played: the audio table did not load");
    co_return;
  }
  MyDebuger::Log("OnAudioLoadOver=========");
  const AudioManager::ItemRef item = co_await AudioManager::Instance()->PlayeAudio(kStartupSoundId);
  if (!item || !item->mAudiosouce->isPlaying()) {
    MyDebuger::LogWarning("start-up sound " + id + " not played");
    co_return;
  }
  // Looked up for the log only; without a row the clip name is empty.
  const auto row = AudioManager::Instance()->m_audioDic.find(kStartupSoundId);
  const std::string clip = row == AudioManager::Instance()->m_audioDic.end() ? std::string() : row->second.audioname();
  MyDebuger::Log("start-up sound " + id + " playing " + engine::EscapedText(clip));
}

}  // namespace vostre::app
