#pragma once
// The layout of an array, as the binary array record gives it.

#include <cstdint>

namespace support::nrbf {

enum class ArrayShape : uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// The offset shapes carry a lower bound per dimension.
constexpr bool HasLowerBounds(ArrayShape shape) {
  return shape == ArrayShape::SingleOffset || shape == ArrayShape::JaggedOffset ||
         shape == ArrayShape::RectangularOffset;
}

}  // namespace support::nrbf
