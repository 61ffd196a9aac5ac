/*
 * Reads and writes cells by pairing each value with the column name at the same index. Names past
 * the row's last value are not searched, so a short row reports those columns as absent.
 */
#include "framework/tool/CSVRow.h"

#include "support/lang/Exceptions.h"
#include "support/lang/ToText.h"

std::string CSVValueText(const CSVValue& value) {
  return std::visit([](const auto& cell) { return support::lang::ToText(cell); }, value);
}

const CSVValue* CSVRow::Find(std::string_view column) const {
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if ((*columns_)[i] == column) return &values_[i];
  }
  return nullptr;
}

const CSVValue& CSVRow::at(std::string_view column) const {
  if (const CSVValue* value = Find(column)) return *value;
  throw support::lang::KeyNotFoundError("The given key '" + std::string(column) + "' was not present in the dictionary.");
}

void CSVRow::Set(std::string column, CSVValue value) {
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if ((*columns_)[i] == column) {
      values_[i] = std::move(value);
      return;
    }
  }
  // A new column: the shared list serves when it names that column next; otherwise the row takes a
  // list of its own.
  const std::size_t next = values_.size();
  // The shared list is never edited, since other rows may use it. With names A, B, C and one
  // value, setting B only appends the value, while setting C gives the row its own list A, C.
  if (!columns_ || columns_->size() <= next || (*columns_)[next] != column) {
    auto own = std::make_shared<Columns>();
    if (columns_) own->assign(columns_->begin(), columns_->begin() + static_cast<std::ptrdiff_t>(next));
    own->push_back(std::move(column));
    columns_ = std::move(own);
  }
  values_.push_back(std::move(value));
}
