#pragma once
// An array: its layout (shape, lengths, element type) and the elements in row-major order. Null
// elements are null values; elements of a primitive array are primitive values.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "support/nrbf/ArrayLayout.h"
#include "support/nrbf/ValuePtr.h"

namespace support::nrbf {

class ArrayValue {
 public:
  // A one-dimensional array from index zero.
  ArrayValue(MemberType elementType, std::vector<ValuePtr> elements);
  // Raises NrbfError when the layout is missing or its lengths, lower bounds and the elements disagree.
  ArrayValue(std::shared_ptr<const ArrayLayout> layout, std::vector<ValuePtr> elements);

  const ArrayLayout& Layout() const { return *layout_; }
  ArrayShape Shape() const { return layout_->shape; }
  const std::vector<int32_t>& Lengths() const { return layout_->lengths; }
  const std::vector<int32_t>& LowerBounds() const { return layout_->lowerBounds; }
  const MemberType& ElementType() const { return layout_->elementType; }
  const std::vector<ValuePtr>& Elements() const { return elements_; }
  std::size_t Size() const { return elements_.size(); }
  const Value& At(std::size_t index) const { return *elements_.at(index); }

 private:
  void Validate() const;

  std::shared_ptr<const ArrayLayout> layout_;
  std::vector<ValuePtr> elements_;
};

}  // namespace support::nrbf
