#pragma once
// The look-up index of a tuning asset's rows: built from the rows in order on first use (a later
// row of one key wins) and kept, so later edits of the rows are not seen.

#include <optional>
#include <string>
#include <vector>

#include "support/lang/OrderedMap.h"

template <class Row, class KeyOf>
const support::lang::OrderedMap<std::string, Row>& IndexOnce(
    std::optional<support::lang::OrderedMap<std::string, Row>>& index, const std::vector<Row>& rows, KeyOf keyOf) {
  if (!index) {
    index.emplace();
    for (const Row& row : rows) index->set(keyOf(row), row);
  }
  return *index;
}
