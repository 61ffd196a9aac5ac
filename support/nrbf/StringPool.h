#pragma once
// One string value per distinct text, so that a writer writes each text once and refers to it
// after, as the formatter does for a string instance used twice.

#include <string>
#include <string_view>
#include <unordered_map>

#include "support/nrbf/Value.h"

namespace support::nrbf {

class StringPool {
 public:
  const ValuePtr& Text(std::string_view text);

 private:
  std::unordered_map<std::string, ValuePtr> texts_;
};

}  // namespace support::nrbf
