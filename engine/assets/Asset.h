#pragma once
// Base of the engine's asset objects (texts, textures, settings, templates...). Assets are shared:
// every holder's Ref keeps one alive, and an unloaded (destroyed) asset reads as absent while its
// holders keep its memory.

#include <string>

#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
 protected:
  explicit Asset(std::string name = {}) : Object(std::move(name)) {}
};

}  // namespace engine
