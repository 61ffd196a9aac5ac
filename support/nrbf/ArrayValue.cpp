/*
 * Builds array values and refuses those whose layout and elements disagree. Both constructors end
 * in Validate, which is why the accessors can dereference the layout and the elements without a
 * null check.
 */
#include "support/nrbf/ArrayValue.h"

#include <algorithm>
#include <limits>
#include <string>

#include "support/nrbf/NrbfError.h"

namespace support::nrbf {

ArrayValue::ArrayValue(MemberType elementType, std::vector<ValuePtr> elements) : elements_(std::move(elements)) {
  auto layout = std::make_shared<ArrayLayout>();
  // The clamp keeps the cast from wrapping. A vector longer than INT32_MAX then disagrees with its
  // recorded length, so Validate rejects it.
  layout->lengths.push_back(static_cast<int32_t>(std::min<std::size_t>(elements_.size(), INT32_MAX)));
  layout->elementType = std::move(elementType);
  layout_ = std::move(layout);
  Validate();
}

ArrayValue::ArrayValue(std::shared_ptr<const ArrayLayout> layout, std::vector<ValuePtr> elements)
    : layout_(std::move(layout)), elements_(std::move(elements)) {
  if (!layout_) throw NrbfError("array value without a layout");
  Validate();
}

void ArrayValue::Validate() const {
  const ArrayLayout& layout = *layout_;
  if (layout.lengths.empty()) throw NrbfError("array without dimensions");
  bool oneDimension = layout.shape != ArrayShape::Rectangular && layout.shape != ArrayShape::RectangularOffset;
  if (oneDimension && layout.lengths.size() != 1) throw NrbfError("one-dimensional array with several lengths");
  if (layout.lowerBounds.size() != (HasLowerBounds(layout.shape) ? layout.lengths.size() : 0)) {
    throw NrbfError("array lower bounds do not match its shape");
  }
  uint64_t count = 1;
  for (int32_t length : layout.lengths) {
    if (length < 0) throw NrbfError("array with a negative length");
    count *= static_cast<uint64_t>(length);
    // Checking after each factor keeps both operands of the next product below 2^31, so 64 bits
    // cannot overflow. Lengths 3 and 4 ask for 12 elements; a zero length asks for none.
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
