#pragma once
// Copies of read values with one part replaced, to make streams of shapes a writer of records
// never gives (null texts, shared objects, other member types) in the formatter's own form.

#include <cstddef>
#include <utility>
#include <vector>

#include "support/nrbf/Value.h"

namespace vostre::test {

// A copy of a class value with one member replaced.
inline support::nrbf::ValuePtr WithMember(const support::nrbf::ValuePtr& object, std::size_t index,
                                          support::nrbf::ValuePtr member) {
  const support::nrbf::ClassValue& instance = object->AsClass();
  std::vector<support::nrbf::ValuePtr> members;
  for (std::size_t i = 0; i < instance.MemberCount(); ++i) members.push_back(instance.MemberPtr(i));
  members.at(index) = std::move(member);
  return support::nrbf::Value::Class(
      support::nrbf::ClassValue(instance.SharedLayout(), std::move(members), instance.Inlined()));
}

// A copy of an array value with one element replaced.
inline support::nrbf::ValuePtr WithElement(const support::nrbf::ValuePtr& array, std::size_t index,
                                           support::nrbf::ValuePtr element) {
  std::vector<support::nrbf::ValuePtr> elements = array->AsArray().Elements();
  elements.at(index) = std::move(element);
  return support::nrbf::Value::Array(support::nrbf::ArrayValue(array->AsArray().ElementType(), std::move(elements)));
}

// An item of a list value (its item array is member 0) replaced.
inline support::nrbf::ValuePtr WithListItem(const support::nrbf::ValuePtr& list, std::size_t index,
                                            support::nrbf::ValuePtr item) {
  return WithMember(list, 0, WithElement(list->AsClass().MemberPtr(0), index, std::move(item)));
}

}  // namespace vostre::test
