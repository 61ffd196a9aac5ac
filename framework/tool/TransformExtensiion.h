#pragma once
// Shortcuts on transforms. None of them checks for a missing transform: a missing or destroyed one
// raises NullReferenceError (GetPath alone logs and answers none).

#include <array>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

class TransformExtensiion {
 public:
  using TransformRef = engine::Ref<engine::Transform>;

  static void SetLocalPosx(const TransformRef& transform, float x);
  static void SetLocalPosY(const TransformRef& transform, float y);
  static void SetLocalPosZ(const TransformRef& transform, float z);
  static void SetLocalPosXY(const TransformRef& transform, float x, float y);
  static void SetLocalPosXZ(const TransformRef& transform, float x, float z);
  static void SetLocalPosYZ(const TransformRef& transform, float y, float z);

  static void IdentityLocalPosRos(const TransformRef& transform);
  static void IdentityLocalRos(const TransformRef& transform);
  static void IdentityWorldPosRos(const TransformRef& transform);
  static void IdentityWorldRos(const TransformRef& transform);
  static void IdentityScal(const TransformRef& transform);

  static void Show(const TransformRef& transform);
  static void Hide(const TransformRef& transform);
  static void AddChild(const TransformRef& transform, const TransformRef& child);

  // Left top, right top, left bottom, right bottom of the camera's view at the distance.
  static std::array<engine::Vector3, 4> GetCameraFovPositionByDistance(const engine::Ref<engine::Camera>& camera,
                                                                       float distance);

  // Names joined by "/" from below `parent` (or from the root) down to the transform.
  static std::optional<std::string> GetPath(const TransformRef& transform, const TransformRef& parent = {});

  // Hides every child from startHideNum (a negative start counts as 0) to the last.
  static void HideChild(const TransformRef& transform, int startHideNum);
};
