#pragma once
// The MD5 table (BrimelFrame.ABFrame.ABMD5) and its stream form. `Version` is a plain field;
// `ABMD5List` and the entries' members are auto-properties stored in their backing fields.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/nrbf/Value.h"
#include "assets/tables/ABMD5Base.h"

namespace assets::tables {

using support::nrbf::Value;

struct ABMD5 {
  std::optional<std::string> Version;  // none: a null text
  std::optional<std::vector<ABMD5Base>> ABMD5List;  // none: a null list

  bool operator==(const ABMD5&) const = default;
};

// None when the stream's root is not an MD5 table. Raises NrbfError when the stream cannot be read
// or an entry is malformed. A stream of the formatter's usual shape is read straight into the
// records; any other is read by the generic reader and mapped (ToABMD5).
std::optional<ABMD5> ReadABMD5(std::span<const uint8_t> stream);
// The straight reading alone: the table of a stream of the usual shape, none for any other stream
// (which the generic reader reads to its records or refuses).
std::optional<ABMD5> ReadStreamedABMD5(std::span<const uint8_t> stream);
// The same for a root already read; none when it is not a MD5 table.
std::optional<ABMD5> ToABMD5(const Value& root);
// Equal texts are written once and referred to after.
std::vector<uint8_t> WriteABMD5(const ABMD5& table);

}  // namespace assets::tables
