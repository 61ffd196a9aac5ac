#pragma once
// A parsed CSV table: its rows in file order, looked up by their "KEY" column.

#include <string_view>
#include <vector>

#include "framework/tool/CSVRow.h"

class CSVObject {
 public:
  static constexpr std::string_view kKeyColumn = "KEY";

  const std::vector<CSVRow>& Rows() const { return rows_; }

  // The first row whose "KEY" cell is the text code; a cell read as a number never equals a text.
  // Null when there is none.
  const CSVRow* GetDataByKey(std::string_view code) const;
  void SetDictionary(std::vector<CSVRow> rows) { rows_ = std::move(rows); }

 private:
  std::vector<CSVRow> rows_;
};
