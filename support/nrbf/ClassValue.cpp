/*
 * Pairs a shared layout with one value per member. The constructor insists on equal counts, and
 * the lookups rely on it when they use an index found among the layout's names directly on
 * values_. Find and FindProperty answer null for an absent member, and Field and Property turn
 * that into an error.
 */
#include "support/nrbf/ClassValue.h"

#include "support/nrbf/NrbfError.h"
#include "support/nrbf/Value.h"

namespace support::nrbf {

ClassValue::ClassValue(std::shared_ptr<const ClassLayout> layout, std::vector<ValuePtr> values, bool inlined)
    : layout_(std::move(layout)), values_(std::move(values)), inlined_(inlined) {
  if (!layout_) throw NrbfError("class value without a layout");
  if (layout_->memberNames.size() != layout_->memberTypes.size() || layout_->memberNames.size() != values_.size()) {
    throw NrbfError("class " + layout_->className + " has " + std::to_string(layout_->memberNames.size()) +
                    " members but " + std::to_string(values_.size()) + " values");
  }
  // A null member has to arrive as a null value, not as an empty pointer, because a null result
  // from Find means that the member does not exist.
  for (const ValuePtr& value : values_) {
    if (!value) throw NrbfError("class " + layout_->className + " has a missing member value");
  }
}

const Value* ClassValue::Find(std::string_view name) const {
  auto index = layout_->IndexOf(name);
  return index ? values_[*index].get() : nullptr;
}

const Value* ClassValue::FindProperty(std::string_view property) const {
  auto index = layout_->IndexOfProperty(property);
  return index ? values_[*index].get() : nullptr;
}

const Value& ClassValue::Field(std::string_view name) const {
  if (const Value* value = Find(name)) return *value;
  throw NrbfError("class " + ClassName() + " has no member " + std::string(name));
}

const Value& ClassValue::Property(std::string_view property) const {
  if (const Value* value = FindProperty(property)) return *value;
  throw NrbfError("class " + ClassName() + " has no member " + BackingFieldName(property));
}

}  // namespace support::nrbf
