#pragma once
// Base of the engine's asset objects (texts, textures, settings, templates...). Assets are shared:
// every holder keeps one alive, and an unloaded asset reads as absent (IsAlive() false) while its
// holders keep its memory.

#include <string>

#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
 public:
  // Bundle unloads with unloadAllLoadedObjects use this; holders see the asset as absent.
  void UnloadAsset() { MarkDestroyed(); }

 protected:
  explicit Asset(std::string name = {}) : Object(std::move(name)) {}
};

}  // namespace engine
