/*
 * Maps each text to one shared string value, made when the text first comes.
 */
#include "support/nrbf/StringPool.h"

namespace support::nrbf {

const ValuePtr& StringPool::Text(std::string_view text) {
  auto [entry, inserted] = texts_.try_emplace(std::string(text));
  if (inserted) entry->second = Value::String(entry->first);
  return entry->second;
}

}  // namespace support::nrbf
