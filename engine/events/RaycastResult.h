#pragma once
// One hit of a UI ray cast: the element, the ray caster that found it, and what orders hits
// (topmost first: sort order, depth in its canvas's draw order, distance).

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct RaycastResult {
  Ref<SceneObject> gameObject;
  Ref<Component> module;  // the ray caster
  Ref<Camera> eventCamera;
  float distance = 0;
  float index = 0;  // order found by its ray caster
  int32_t depth = 0;
  int32_t sortingOrder = 0;
  Vector3 worldPosition;
  Vector2 screenPosition;

  bool isValid() const { return gameObject && module; }
};

}  // namespace engine
