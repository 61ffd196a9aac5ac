/*
 * Builds a record through the builder registered for the instance's class, once the registered
 * type proves to be the one requested.
 */
#include "support/nrbf/TypeMap.h"

namespace support::nrbf {

std::any TypeMap::BuildAny(const Value& value, std::type_index type) const {
  const ClassValue& instance = value.AsClass();
  auto entry = entries_.find(instance.ClassName());
  if (entry == entries_.end()) throw NrbfError("class " + instance.ClassName() + " not accepted");
  if (entry->second.type != type) throw NrbfError("class " + instance.ClassName() + " maps to another record");
  try {
    return entry->second.build(instance, *this);
  } catch (const NrbfError& error) {
    // Nested builds each add their class name, outermost first.
    throw NrbfError(instance.ClassName() + ": " + error.what());
  }
}

}  // namespace support::nrbf
