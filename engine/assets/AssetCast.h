#pragma once
// Typed view of a loaded engine object: null for a missing object and for one of another type (a
// texture asked for as a sprite), never a bad pointer.

#include <memory>

#include "engine/core/Object.h"

namespace engine {

template <class T>
std::shared_ptr<T> AssetCast(const std::shared_ptr<Object>& object) {
  return std::dynamic_pointer_cast<T>(object);
}

}  // namespace engine
