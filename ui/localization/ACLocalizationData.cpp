/*
 * Keeps a table's raw text beside its parsed form; lookups use the parsed form alone, and before
 * the first Init they hand TableCell a null table.
 */
#include "ui/localization/ACLocalizationData.h"

#include "framework/tool/CSVReader.h"
#include "ui/localization/LocalizationTable.h"

namespace Localization {

void ACLocalizationData::Init(const std::string& text) {
  _text = text;
  csv = CSVReader::Read(_text);
}

std::string ACLocalizationData::GetValueByKey(const std::string& key, const std::string& defaultString,
                                              const std::string& columnName) const {
  return TableCell(csv ? &*csv : nullptr, key, defaultString, columnName);
}

}  // namespace Localization
