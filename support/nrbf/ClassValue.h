#pragma once
// An instance of a class: its layout and one value per member, in the layout's order.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/nrbf/ClassLayout.h"
#include "support/nrbf/ValuePtr.h"

namespace support::nrbf {

class ClassValue {
 public:
  // Raises NrbfError when the layout is missing or the values do not match its members.
  // `inlined` marks a value-type instance, written in place rather than by reference.
  ClassValue(std::shared_ptr<const ClassLayout> layout, std::vector<ValuePtr> values, bool inlined = false);

  const ClassLayout& Layout() const { return *layout_; }
  const std::shared_ptr<const ClassLayout>& SharedLayout() const { return layout_; }
  const std::string& ClassName() const { return layout_->className; }
  const std::string& LibraryName() const { return layout_->libraryName; }
  bool Inlined() const { return inlined_; }

  std::size_t MemberCount() const { return values_.size(); }
  const std::string& MemberName(std::size_t index) const { return layout_->memberNames.at(index); }
  const MemberType& TypeOfMember(std::size_t index) const { return layout_->memberTypes.at(index); }
  const Value& MemberValue(std::size_t index) const { return *values_.at(index); }
  const ValuePtr& MemberPtr(std::size_t index) const { return values_.at(index); }

  // The member named exactly `name`, or null.
  const Value* Find(std::string_view name) const;
  // The hidden field of the auto-property `property`, or null.
  const Value* FindProperty(std::string_view property) const;
  // As Find and FindProperty, raising NrbfError when there is no such member.
  const Value& Field(std::string_view name) const;
  const Value& Property(std::string_view property) const;

 private:
  std::shared_ptr<const ClassLayout> layout_;
  std::vector<ValuePtr> values_;
  bool inlined_ = false;
};

}  // namespace support::nrbf
