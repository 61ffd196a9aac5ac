#pragma once
// The localisation manager over the real resource cache and instance pool, with the language table,
// language sprites and the language-font template served from memory by the fake load mode (the
// bundle "lang"). The device language, stored preferences and tables are chosen before the
// manager is first read, since it reads them when it is made.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/abframe/ObjectManager.h"
#include "assets/abframe/ResourceManager.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/FakeLoadMode.h"
#include "tools/content/writers/BundleWriter.h"
#include "ui/localization/LocalizationManager.h"

namespace vostre::test {

class LocalizationFixture : public StoreFixture {
 protected:
  static constexpr const char* kBundle = "lang";
  static constexpr const char* kTablePath = "Assets/Localization/ChineseSimplified.csv";
  static constexpr const char* kFontsTemplatePath = "Assets/Prefabs/UI/LocalizationFonts.prefab";
  // Values with a line-break escape, a format, a text that is no format, and a numeric look.
  static constexpr const char* kTable = "KEY,VALUE\na,x\\ny\nf,{0}-{1}\nbad,{5}\nzero,007\n";

  void SetUp() override {
    StoreFixture::SetUp();
    engine::PlayerPrefs::UseMemoryStore();
  }

  // Files the table (none when nullopt) and the sprites, starts the store.
  void StartStore(std::optional<std::string> table = std::string(kTable)) {
    if (table) File(kTablePath, engine::AssetKind::Text, *table);
    File("Assets/Localization/Other.csv", engine::AssetKind::Text, "KEY,VALUE\na,other\n");  // never read
    if (fontsTemplate) File(kFontsTemplatePath, engine::AssetKind::Template, *fontsTemplate);
    Bundle(writer, kBundle);
    // A bundle per language folder, so that each folder's sprites keep their plain names.
    std::map<std::string, engine::BundleWriter> folders;
    for (const std::string& path : sprites) {
      const std::size_t slash = path.rfind('/');
      const std::string folder = path.substr(0, slash);
      const std::string bundle = "sprites-" + folder.substr(folder.rfind('/') + 1);
      const std::string name = path.substr(slash + 1, path.rfind('.') - slash - 1);
      auto [entry, made] = folders.try_emplace(bundle, bundle);
      if (made) entry->second.AddAsset("Tex", engine::AssetKind::Texture, R"({"width": 4, "height": 4})");
      entry->second.AddAsset(name, engine::AssetKind::Sprite, R"({"texture": "Tex", "rect": {"width": 2, "height": 2}})");
      Catalogue(path, bundle, name);
    }
    for (auto& [bundle, folderWriter] : folders) Bundle(folderWriter, bundle);
    Start();
    ASSERT_TRUE(StepUntil(world, [this] { return configOver == 1; }));
    BrimelFrame::ABFrame::ResourceManager::Instance()->Init();
    BrimelFrame::ABFrame::ObjectManager::Instance()->Init();
  }

  // The manager with its current table loaded.
  Localization::LocalizationManager& Loaded() {
    Localization::LocalizationManager& manager = Localization::LocalizationManager::Instance();
    EXPECT_TRUE(StepUntil(world, [&] { return manager.MCurLanguageLoadOver(); }));
    return manager;
  }

  void File(const std::string& path, engine::AssetKind kind, const std::string& bytes) {
    writer.AddAsset(path, kind, bytes);
    Catalogue(path, kBundle, path);
  }

  std::vector<std::string> sprites;
  std::optional<std::string> fontsTemplate;
  engine::BundleWriter writer{kBundle};
};

}  // namespace vostre::test
