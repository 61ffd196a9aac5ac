#pragma once
// Values are immutable and shared: an object referenced twice in a stream is one node.

#include <memory>

namespace support::nrbf {

class Value;
using ValuePtr = std::shared_ptr<const Value>;

}  // namespace support::nrbf
