/*
 * Takes a screen point to a ray, the ray to a point on the rect's plane, and that point into the
 * rect's local space, each method building on the one before. A failed step returns false and
 * leaves the output point zero.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/math/Mathf.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
  if (camera) return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  // Without a camera, screen pixels serve directly as world x and y.
  return Ray({screenPoint.x, screenPoint.y, -100}, Vector3::Forward());
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  worldPoint = Vector3::Zero();
  const Ray ray = ScreenPointToRay(camera, screenPoint);
  // The plane through the rect's origin facing back along its forward axis.
  const Vector3 normal = (rect.rotation() * Vector3::Back()).Normalized();
  // For an unrotated rect at z 0 the normal is (0, 0, -1) and this is 0; a ray from z -100 going
  // forward has along -1 and enter 100.
  const float planeDistance = -Vector3::Dot(normal, rect.position());
  const float along = Vector3::Dot(ray.Direction(), normal);
  if (Mathf::Approximately(along, 0)) return false;
  const float enter = (-Vector3::Dot(ray.Origin(), normal) - planeDistance) / along;
  // The negated test also refuses NaN and a hit exactly at the ray's origin.
  if (!(enter > 0)) return false;
  worldPoint = ray.GetPoint(enter);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  localPoint = Vector2::Zero();
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  const Vector3 local = rect.InverseTransformPoint(world);
  // The point lies on the rect's own plane, so local z is 0 but for rounding and can be dropped.
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

}  // namespace engine
