#pragma once
// The remote language table: one downloaded table with a column per language, named by the
// language's name ("ChineseSimplified", "English", ...).

#include <optional>
#include <string>

#include "framework/tool/CSVObject.h"

namespace Localization {

class ACLocalizationData {
 public:
  ACLocalizationData() = default;
  explicit ACLocalizationData(const std::string& text) { Init(text); }

  // Stores the text and parses it.
  void Init(const std::string& text);
  std::string GetValueByKey(const std::string& key, const std::string& defaultString,
                            const std::string& columnName = "VALUE") const;

  std::optional<CSVObject> csv;
  std::string _text;
};

}  // namespace Localization
