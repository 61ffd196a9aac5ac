/*
 * Converts between plain vectors of values and list instances, which are class values holding a
 * backing array, a count and a version. Items reads the filled front of the array, and Make builds
 * the array with spare room behind the items. Layout and Make must agree on the order of the three
 * members.
 */
#include "support/nrbf/GenericList.h"

#include <limits>

namespace support::nrbf {

std::string GenericList::ClassName(std::string_view qualifiedItemType) {
  return std::string(kClassPrefix) + std::string(qualifiedItemType) + "]]";
}

std::vector<ValuePtr> GenericList::Items(const Value& list) {
  const ClassValue& instance = list.AsClass();
  if (!instance.ClassName().starts_with(kClassPrefix))
    throw NrbfError("list expected, class " + instance.ClassName() + " found");
  const ArrayValue& items = instance.Field("_items").AsArray();
  int32_t size = instance.Field("_size").As<int32_t>();
  // The backing array may be longer than the list: with 8 elements and a _size of 5, the first
  // five are the items and the rest is spare room.
  if (size < 0 || static_cast<std::size_t>(size) > items.Size()) {
    throw NrbfError("list count " + std::to_string(size) + " outside its " + std::to_string(items.Size()) + " items");
  }
  return {items.Elements().begin(), items.Elements().begin() + size};
}

std::optional<std::vector<std::optional<std::string>>> GenericList::Texts(const Value& list) {
  // A null list gives no vector at all, while an empty list gives an empty one. Null items
  // likewise stay distinct from empty texts.
  if (list.IsNull()) return std::nullopt;
  std::vector<std::optional<std::string>> texts;
  for (const ValuePtr& item : Items(list)) {
    texts.push_back(item->IsNull() ? std::nullopt : std::optional<std::string>(item->AsString()));
  }
  return texts;
}

std::shared_ptr<const ClassLayout> GenericList::Layout(std::string className, MemberType itemsType) {
  return std::make_shared<const ClassLayout>(
      ClassLayout{std::move(className),
                  {},
                  {"_items", "_size", "_version"},
                  {std::move(itemsType), MemberType::PrimitiveOf(PrimitiveType::Int32),
                   MemberType::PrimitiveOf(PrimitiveType::Int32)}});
}

// Doubles from 4 until the items fit, so 4 items get 4 slots and 5 get 8.
std::size_t GenericList::CapacityFor(std::size_t count) {
  if (count == 0) return 0;
  std::size_t capacity = 4;
  while (capacity < count) capacity *= 2;
  return capacity;
}

ValuePtr GenericList::Make(const std::shared_ptr<const ClassLayout>& layout, const MemberType& elementType,
                           std::vector<ValuePtr> items, const ValuePtr& emptyItems) {
  // Half the int32 range is the limit because CapacityFor rounds up: the largest count allowed,
  // 2^30 - 1, still gets a capacity of 2^30.
  if (items.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max() / 2))
    throw NrbfError("list too long");
  auto count = static_cast<int32_t>(items.size());
  ValuePtr array;
  // Empty lists can share the caller's array; without one, they get a new array of length zero.
  if (items.empty() && emptyItems) {
    array = emptyItems;
  } else {
    // Spare slots are filled with null values since ArrayValue refuses empty pointers. The count
    // is taken before this resize, so it excludes them.
    items.resize(CapacityFor(items.size()), Value::Null());
    array = Value::Array(ArrayValue(elementType, std::move(items)));
  }
  return Value::Class(ClassValue(layout, {array, Value::Of(count), Value::Of(count)}));
}

}  // namespace support::nrbf
