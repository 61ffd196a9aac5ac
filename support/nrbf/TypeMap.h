#pragma once
// The typed mapping layer over read values: the caller registers the classes it accepts, each with
// a function that builds its C++ record from the instance's members. Nothing else is ever built;
// an instance of a class not registered is an error.

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "support/nrbf/GenericList.h"
#include "support/nrbf/NrbfError.h"
#include "support/nrbf/Value.h"

namespace support::nrbf {

class TypeMap {
 public:
  template <typename T>
  using Builder = std::function<T(const ClassValue&, const TypeMap&)>;

  template <typename T>
  void Accept(std::string className, Builder<T> build) {
    entries_.insert_or_assign(
        std::move(className),
        Entry{std::type_index(typeid(T)), [build = std::move(build)](const ClassValue& instance, const TypeMap& map) {
                return std::any(build(instance, map));
              }});
  }

  bool Accepts(std::string_view className) const { return entries_.find(className) != entries_.end(); }

  // The record of an instance of an accepted class registered for T. Raises NrbfError for a null
  // or another kind of value, a class not accepted or one registered for another record.
  template <typename T>
  T Build(const Value& value) const {
    return std::any_cast<T>(BuildAny(value, std::type_index(typeid(T))));
  }

  template <typename T>
  std::optional<T> BuildNullable(const Value& value) const {
    if (value.IsNull()) return std::nullopt;
    return Build<T>(value);
  }

  // The records of a generic list's entries; none for a null list. A null entry is an error.
  template <typename T>
  std::optional<std::vector<T>> BuildList(const Value& list) const {
    if (list.IsNull()) return std::nullopt;
    std::vector<ValuePtr> items = GenericList::Items(list);
    std::vector<T> records;
    records.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i]->IsNull()) throw NrbfError("list entry " + std::to_string(i) + " is null");
      records.push_back(Build<T>(*items[i]));
    }
    return records;
  }

 private:
  struct Entry {
    std::type_index type;
    std::function<std::any(const ClassValue&, const TypeMap&)> build;
  };

  std::any BuildAny(const Value& value, std::type_index type) const;

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace support::nrbf
