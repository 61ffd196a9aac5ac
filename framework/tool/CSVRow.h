#pragma once
// One row of a CSV table: column name to typed cell, in column order. The rows of one table share
// their list of column names; a row holds the cells of the first columns of that list. A table has
// few columns, so lookups search the names in order.

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/tool/CSVValue.h"

class CSVRow {
 public:
  using Columns = std::vector<std::string>;

  // A cell seen as (column name, value).
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::pair<const std::string&, const CSVValue&>;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    value_type operator*() const { return {(*row_->columns_)[index_], row_->values_[index_]}; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++index_;
      return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.row_ == b.row_ && a.index_ == b.index_; }

   private:
    friend class CSVRow;
    Iterator(const CSVRow* row, std::size_t index) : row_(row), index_(index) {}

    const CSVRow* row_ = nullptr;
    std::size_t index_ = 0;
  };

  CSVRow() = default;

  // Null when the row has no such column.
  const CSVValue* Find(std::string_view column) const;
  bool Contains(std::string_view column) const { return Find(column) != nullptr; }
  // KeyNotFoundError when the row has no such column.
  const CSVValue& at(std::string_view column) const;
  // Overwrites the cell in place, or appends it.
  void Set(std::string column, CSVValue value);

  std::size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, values_.size()}; }

 private:
  friend class CSVReader;
  // The cells of the first values.size() columns, which must be distinct names.
  CSVRow(std::shared_ptr<const Columns> columns, std::vector<CSVValue> values)
      : columns_(std::move(columns)), values_(std::move(values)) {}

  std::shared_ptr<const Columns> columns_;
  std::vector<CSVValue> values_;
};
