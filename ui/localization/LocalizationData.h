#pragma once
// One listed language's local table. Every language reads the one file
// "Assets/Localization/ChineseSimplified.csv": only the remote table differs by language. The load
// runs on the frame loop; MInitOver is set when it has ended, found or not (a missing file gives an
// empty table, so every look-up gives its default).

#include <memory>
#include <optional>
#include <string>

#include "engine/app/SystemLanguage.h"
#include "engine/tasks/Task.h"
#include "framework/tool/CSVObject.h"

namespace Localization {

class LocalizationData {
 public:
  static constexpr const char* kAssetFolder = "Assets/";
  static constexpr const char* kTablePath = "Localization/ChineseSimplified.csv";
  static constexpr const char* kValueColumn = "VALUE";

  // The table of a language, its load started (the managed constructor's form).
  static std::shared_ptr<LocalizationData> Create(engine::SystemLanguage language);

  // Parses textAssetstr into csv on the calling thread.
  void ReadCSVByThread();
  std::string GetValueByKey(const std::string& key, const std::string& defaultString,
                            const std::string& columnName = kValueColumn) const;

  engine::SystemLanguage language = engine::SystemLanguage::ChineseSimplified;
  std::optional<CSVObject> csv;
  bool MInitOver = false;
  std::string textAssetstr;

 private:
  explicit LocalizationData(engine::SystemLanguage code) : language(code) {}
  static engine::tasks::Task<void> Init(std::shared_ptr<LocalizationData> self);
};

}  // namespace Localization
