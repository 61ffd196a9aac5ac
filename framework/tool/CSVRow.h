#pragma once
// One row of a CSV table: column name to typed cell, in column order. A table has few columns, so
// the cells are a flat list searched in order.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/tool/CSVValue.h"

class CSVRow {
 public:
  using Cell = std::pair<std::string, CSVValue>;

  CSVRow() = default;

  // Null when the row has no such column.
  const CSVValue* Find(std::string_view column) const;
  bool Contains(std::string_view column) const { return Find(column) != nullptr; }
  // KeyNotFoundError when the row has no such column.
  const CSVValue& at(std::string_view column) const;
  // Overwrites the cell in place, or appends it.
  void Set(std::string column, CSVValue value);

  std::size_t size() const { return cells_.size(); }
  bool empty() const { return cells_.empty(); }
  std::vector<Cell>::const_iterator begin() const { return cells_.begin(); }
  std::vector<Cell>::const_iterator end() const { return cells_.end(); }

 private:
  friend class CSVReader;
  explicit CSVRow(std::vector<Cell> cells) : cells_(std::move(cells)) {}

  std::vector<Cell> cells_;
};
