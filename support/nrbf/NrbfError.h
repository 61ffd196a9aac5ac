#pragma once
// Raised for a stream that cannot be read and for a value that cannot be written or mapped. The
// message says what is wrong and, for stream faults, at which byte offset.

#include <cstddef>
#include <optional>
#include <string>

#include "support/lang/Exceptions.h"

namespace support::nrbf {

class NrbfError : public support::lang::Exception {
 public:
  explicit NrbfError(const std::string& what);
  NrbfError(const std::string& what, std::size_t offset);

  // Where in the stream the fault was found; none for faults of a value model.
  std::optional<std::size_t> Offset() const { return offset_; }

 private:
  std::optional<std::size_t> offset_;
};

}  // namespace support::nrbf
