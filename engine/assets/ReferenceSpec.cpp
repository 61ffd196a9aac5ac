/*
 * Parses the JSON form of one reference into a spec, or explains why it cannot.
 */
#include "engine/assets/ReferenceSpec.h"

namespace engine {

std::optional<ReferenceSpec> ReferenceSpec::Parse(const Json& j, std::string& problem) {
  ReferenceSpec spec;
  if (j.is_null()) return spec;
  // Exactly one member, so {"asset": "a", "object": 1} is refused instead of one of the two being
  // picked.
  if (j.is_object() && j.size() == 1) {
    if (auto asset = j.find("asset"); asset != j.end() && asset->is_string()) {
      spec.kind = Kind::Asset;
      spec.asset = asset->get<std::string>();
      return spec;
    }
    if (auto object = j.find("object"); object != j.end() && object->is_number_integer()) {
      spec.kind = Kind::Object;
      // Converting an unsigned id above INT64_MAX would wrap, so 9223372036854775808 becomes -1.
      spec.object = object->is_number_unsigned() && object->get<uint64_t>() > INT64_MAX ? -1 : object->get<int64_t>();
      return spec;
    }
  }
  problem = "expected null, {\"asset\": name} or {\"object\": id}, found " + detail::JsonKind(j);
  return std::nullopt;
}

}  // namespace engine
