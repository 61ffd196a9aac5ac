#pragma once
// The audio manager over the resource cache on an in-memory load mode: a bundle holding the audio
// table (written from rows here) and the clips it names, filed in the catalogue.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/core/Log.h"
#include "tests/fixtures/FakeLoadMode.h"
#include "tools/content/writers/BundleWriter.h"
#include "ui/audio/AudioManager.h"

namespace vostre::test {

struct AudioRow {
  int32_t id = 0;
  std::string name;
  std::string type;
  float volume = 1;
  bool loop = false;
  float delay = 0;
};

class AudioFixture : public StoreFixture {
 protected:
  using AudioManager = BrimelFrame::AudioManager;
  using ItemRef = AudioManager::ItemRef;

  static AudioManager& Audio() { return *AudioManager::Instance(); }

  static std::string TableBytes(const std::vector<AudioRow>& rows) {
    HotVostrelin::Proto::SystemFunctionConfigAudioConfigConfigData table;
    for (const AudioRow& row : rows) {
      auto* config = table.add_systemfunctionconfigaudioconfigconfigs();
      config->set_id(row.id);
      config->set_audioname(row.name);
      config->set_audiotype(row.type);
      config->set_volume(row.volume);
      config->set_loop(row.loop);
      config->set_delay(row.delay);
    }
    return table.SerializeAsString();
  }

  // The table's bytes (none: no table asset) and clips of the given lengths in one bundle.
  void Content(const std::string* table, const std::vector<std::pair<std::string, float>>& clips) {
    engine::BundleWriter writer("audio");
    if (table) {
      writer.AddAsset("SystemFunctionConfigAudioConfig", engine::AssetKind::Text, *table);
      Catalogue(AudioManager::kTablePath, "audio", "SystemFunctionConfigAudioConfig");
    }
    for (const auto& [name, length] : clips) {
      writer.AddAsset(name, engine::AssetKind::Audio, "{\"length\": " + std::to_string(length) + "}");
      Catalogue("Assets/AudioClips/" + name, "audio", name);
    }
    Bundle(writer, "audio");
    Start();
  }

  // Loads the table and steps until it is in; false when OnLoadOver never ran.
  bool Load(int32_t frames = 200) {
    Audio().LoadAudioConfig([this] { ++loadOver; });
    return StepUntil(world, [this] { return loadOver > 0; }, frames);
  }

  ItemRef Play(int32_t id, int32_t owner = -1) { return Run(Audio().PlayeAudio(id, owner)); }
  ItemRef PlayMultiple(int32_t id, int32_t owner = -1) { return Run(Audio().PlayMutipleAudio(id, owner)); }

  // Real time moves with the manual clock's steps.
  void Seconds(float seconds) { world.Step(static_cast<int32_t>(seconds / TestWorld::kStep), TestWorld::kStep); }

  int32_t Free() const { return Audio().m_mutipleAudioSourcePool.CatchCount(); }
  int32_t InUse() const { return Audio().m_mutipleAudioSourcePool.UsingCount(); }

  bool Logged(engine::LogChannel channel, const std::string& text) const { return world.log->Contains(channel, "[MyLog]" + text); }

  int32_t loadOver = 0;
};

}  // namespace vostre::test
