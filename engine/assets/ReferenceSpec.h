#pragma once
// How content writes a reference field: null (none), {"asset": "<asset name>"} for an asset of the
// same bundle or built-in folder, {"object": <id>} for an object of the same template (a component
// field takes that object's first component of its type).

#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/FieldCodec.h"

namespace engine {

struct ReferenceSpec {
  enum class Kind { None, Asset, Object };

  Kind kind = Kind::None;
  std::string asset;
  int64_t object = 0;

  // nullopt with problem set for anything else.
  static std::optional<ReferenceSpec> Parse(const Json& j, std::string& problem);
};

}  // namespace engine
