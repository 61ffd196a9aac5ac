#pragma once
// The one look-up of both language tables: the cell of a column in the row of a key, as text.

#include <string>
#include <string_view>

#include "framework/tool/CSVObject.h"

namespace Localization {

// defaultString when there is no table, no row with that "KEY", or no such cell in the row.
std::string TableCell(const CSVObject* csv, std::string_view key, const std::string& defaultString,
                      std::string_view columnName);

}  // namespace Localization
