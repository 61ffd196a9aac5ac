#pragma once
// An array: its shape, the declared type of its elements and the elements in row-major order.
// Null elements are null values; elements of a primitive array are primitive values.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/nrbf/ArrayShape.h"
#include "support/nrbf/MemberType.h"
#include "support/nrbf/ValuePtr.h"

namespace support::nrbf {

class ArrayValue {
 public:
  // A one-dimensional array from index zero.
  ArrayValue(MemberType elementType, std::vector<ValuePtr> elements);
  // Any shape. Raises NrbfError when the lengths, lower bounds and elements disagree.
  ArrayValue(ArrayShape shape, std::vector<int32_t> lengths, std::vector<int32_t> lowerBounds, MemberType elementType,
             std::vector<ValuePtr> elements);

  ArrayShape Shape() const { return shape_; }
  const std::vector<int32_t>& Lengths() const { return lengths_; }
  const std::vector<int32_t>& LowerBounds() const { return lowerBounds_; }  // empty unless an offset shape
  const MemberType& ElementType() const { return elementType_; }
  const std::vector<ValuePtr>& Elements() const { return elements_; }
  std::size_t Size() const { return elements_.size(); }
  const Value& At(std::size_t index) const { return *elements_.at(index); }

 private:
  void Validate() const;

  ArrayShape shape_ = ArrayShape::Single;
  std::vector<int32_t> lengths_;
  std::vector<int32_t> lowerBounds_;
  MemberType elementType_;
  std::vector<ValuePtr> elements_;
};

}  // namespace support::nrbf
