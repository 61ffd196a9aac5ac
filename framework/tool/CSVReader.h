#pragma once
// Turns the text of a comma-separated table into a CSVObject with typed cells. Line 0 names the
// columns (taken as they stand); every later line is a row unless its first cell is empty. Cells are
// stripped of double quotes at both ends, "\n" (backslash, n) becomes a line break, and a cell that
// reads as a 32-bit integer or else as a float (invariant culture, "," group separators allowed, no
// NaN or infinity words) is stored as that number. Cells beyond the header are dropped.
//
// The splitting is hand-written and linear, with the same meaning as the two expressions below, so
// a long or hostile line from a downloaded table costs linear time and no recursion.

#include <string_view>

#include "framework/tool/CSVObject.h"

class CSVReader {
 public:
  // A comma followed by an even number of double quotes up to the end of the line.
  static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  // Line breaks, matched leftmost-first in this order at each position.
  static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
  static constexpr char TRIM_CHARS = '"';

  // The table in content: text or the bytes of a text asset. Logs "CSVObject:" and the row count at
  // info level, unless the content has fewer than two lines (no rows, nothing logged).
  static CSVObject Read(std::string_view content);
};
