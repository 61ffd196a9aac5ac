#pragma once
// A component that can refuse ray casts at a screen point for the graphics on its object and below
// it (a canvas group that does not block ray casts).

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

namespace engine {

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) const = 0;
};

}  // namespace engine
