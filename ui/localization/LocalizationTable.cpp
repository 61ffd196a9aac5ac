/*
 * Narrows from table to row to cell and gives the default at the first one missing; a cell that is
 * found is converted to text.
 */
#include "ui/localization/LocalizationTable.h"

namespace Localization {

std::string TableCell(const CSVObject* csv, std::string_view key, const std::string& defaultString,
                      std::string_view columnName) {
  if (csv == nullptr) return defaultString;
  const CSVRow* row = csv->GetDataByKey(key);
  if (row == nullptr) return defaultString;
  const CSVValue* cell = row->Find(columnName);
  if (cell == nullptr) return defaultString;
  return CSVValueText(*cell);
}

}  // namespace Localization
