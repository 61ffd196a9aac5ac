#pragma once
// Screen points against UI rects. A screen point becomes a ray: from the camera through the point,
// or, without a camera (an overlay canvas), straight into the screen from 100 units in front of
// it. The ray meets the rect's plane; the hit in the rect's local space is the local point.

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"

namespace engine {

class RectTransformUtility {
 public:
  static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
  // False when the ray runs along the rect's plane or meets it behind its origin.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  // Whether the point falls in the rect, edges included.
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
};

}  // namespace engine
