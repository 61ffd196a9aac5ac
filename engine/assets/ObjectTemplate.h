#pragma once
// An object tree with its components and their field values, as content describes it; instances
// are made from it into scenes.

#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldCodec.h"

namespace engine {

class ObjectTemplate : public Asset {
 public:
  ObjectTemplate(std::string name, Json description) : Asset(std::move(name)), description_(std::move(description)) {}

  const Json& Description() const { return description_; }

 private:
  Json description_;
};

}  // namespace engine
