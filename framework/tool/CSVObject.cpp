/*
 * Scans the rows in order on each call; the returned pointer points into the row vector, so
 * SetDictionary invalidates it.
 */
#include "framework/tool/CSVObject.h"

#include <string>
#include <variant>

const CSVRow* CSVObject::GetDataByKey(std::string_view code) const {
  for (const CSVRow& row : rows_) {
    const CSVValue* key = row.Find(kKeyColumn);
    if (key == nullptr) continue;
    const auto* text = std::get_if<std::string>(key);
    if (text != nullptr && *text == code) return &row;
  }
  return nullptr;
}
