#include "support/nrbf/ArrayValue.h"

#include <algorithm>
#include <limits>
#include <string>

#include "support/nrbf/NrbfError.h"

namespace support::nrbf {

ArrayValue::ArrayValue(MemberType elementType, std::vector<ValuePtr> elements)
    : elementType_(std::move(elementType)), elements_(std::move(elements)) {
  lengths_.push_back(static_cast<int32_t>(std::min<std::size_t>(elements_.size(), INT32_MAX)));
  Validate();
}

ArrayValue::ArrayValue(ArrayShape shape, std::vector<int32_t> lengths, std::vector<int32_t> lowerBounds,
                       MemberType elementType, std::vector<ValuePtr> elements)
    : shape_(shape),
      lengths_(std::move(lengths)),
      lowerBounds_(std::move(lowerBounds)),
      elementType_(std::move(elementType)),
      elements_(std::move(elements)) {
  Validate();
}

void ArrayValue::Validate() const {
  if (lengths_.empty()) throw NrbfError("array without dimensions");
  bool oneDimension = shape_ != ArrayShape::Rectangular && shape_ != ArrayShape::RectangularOffset;
  if (oneDimension && lengths_.size() != 1) throw NrbfError("one-dimensional array with several lengths");
  if (lowerBounds_.size() != (HasLowerBounds(shape_) ? lengths_.size() : 0)) {
    throw NrbfError("array lower bounds do not match its shape");
  }
  uint64_t count = 1;
  for (int32_t length : lengths_) {
    if (length < 0) throw NrbfError("array with a negative length");
    count *= static_cast<uint64_t>(length);
    if (count > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) throw NrbfError("array too large");
  }
  if (count != elements_.size()) {
    throw NrbfError("array of " + std::to_string(count) + " elements holds " + std::to_string(elements_.size()));
  }
  for (const ValuePtr& element : elements_) {
    if (!element) throw NrbfError("array with a missing element");
  }
}

}  // namespace support::nrbf
