#pragma once
// The JSON header of an envelope. Parsing is strict about types: every member is required, texts
// are JSON strings, the version a non-negative JSON integer; other members are ignored.

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime::hotrt {

struct EnvelopeHeader {
  std::string kind;
  std::string name;
  std::string host_abi;
  int64_t version = 0;
  std::string key_id;

  std::string ToJson() const;
  // Raises HotModuleError(BadHeader) naming the member at fault.
  static EnvelopeHeader FromJson(std::string_view text);
};

}  // namespace runtime::hotrt
