#pragma once
// One typed cell of a CSV table: a 32-bit integer, a float or a text.

#include <cstdint>
#include <string>
#include <variant>

using CSVValue = std::variant<int32_t, float, std::string>;

// The cell's default text: integers in decimal, floats in their shortest form ("1.50" was read as 1.5
// and shows as "1.5"), texts as they are.
std::string CSVValueText(const CSVValue& value);
