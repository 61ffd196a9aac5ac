#pragma once
// The runtime's generic list, stored as a class with an item array `_items` (its capacity), an
// item count `_size` and a change counter `_version`. Only the first `_size` items are entries.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/nrbf/ClassLayout.h"
#include "support/nrbf/MemberType.h"
#include "support/nrbf/Value.h"

namespace support::nrbf {

class GenericList {
 public:
  static constexpr std::string_view kClassPrefix = "System.Collections.Generic.List`1[[";

  // The list class for items of the type named with its library ("System.String, mscorlib, ...").
  static std::string ClassName(std::string_view qualifiedItemType);

  // The entries of a list. Raises NrbfError when the value is no list or its count does not fit.
  static std::vector<ValuePtr> Items(const Value& list);
  // The entries of a list of texts, a null entry kept as none; none for a null list.
  static std::optional<std::vector<std::optional<std::string>>> Texts(const Value& list);

  // The layout of a list class whose item array is typed `itemsType`.
  static std::shared_ptr<const ClassLayout> Layout(std::string className, MemberType itemsType);
  // A list as adding its items one by one builds it: capacity 4 at the first item, doubling when
  // full, one change per item. An empty list holds `emptyItems` when given (the runtime shares one
  // empty array per item type), else an empty array of its own.
  static ValuePtr Make(const std::shared_ptr<const ClassLayout>& layout, const MemberType& elementType,
                       std::vector<ValuePtr> items, const ValuePtr& emptyItems = nullptr);
  static std::size_t CapacityFor(std::size_t count);
};

}  // namespace support::nrbf
