#include "framework/tool/CSVRow.h"

#include "support/lang/Exceptions.h"
#include "support/lang/ToText.h"

std::string CSVValueText(const CSVValue& value) {
  return std::visit([](const auto& cell) { return support::lang::ToText(cell); }, value);
}

const CSVValue* CSVRow::Find(std::string_view column) const {
  for (const Cell& cell : cells_) {
    if (cell.first == column) return &cell.second;
  }
  return nullptr;
}

const CSVValue& CSVRow::at(std::string_view column) const {
  if (const CSVValue* value = Find(column)) return *value;
  throw support::lang::KeyNotFoundError("The given key '" + std::string(column) + "' was not present in the dictionary.");
}

void CSVRow::Set(std::string column, CSVValue value) {
  for (Cell& cell : cells_) {
    if (cell.first == column) {
      cell.second = std::move(value);
      return;
    }
  }
  cells_.emplace_back(std::move(column), std::move(value));
}
