#pragma once
// What an array record declares: its shape, lengths, lower bounds and element type.

#include <cstdint>
#include <vector>

#include "support/nrbf/ArrayShape.h"
#include "support/nrbf/MemberType.h"

namespace support::nrbf {

struct ArrayLayout {
  ArrayShape shape = ArrayShape::Single;
  std::vector<int32_t> lengths;      // one per dimension
  std::vector<int32_t> lowerBounds;  // one per dimension for the offset shapes, else none
  MemberType elementType;
};

}  // namespace support::nrbf
