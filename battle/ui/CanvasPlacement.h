#pragma once
// Where a battle point shows on the UI: projected to the screen with the main camera, then turned
// into a local point of the canvas rect through the UI camera. Empty without a camera or canvas, or
// when the screen ray misses the canvas plane.

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"

namespace Vostrelin {

std::optional<engine::Vector2> CanvasPoint(const engine::Ref<engine::Camera>& mainCamera,
                                           const engine::Ref<engine::RectTransform>& canvas,
                                           const engine::Ref<engine::Camera>& uiCamera, engine::Vector3 worldPoint);
// A screen point as a local point of the canvas rect through the UI camera.
std::optional<engine::Vector2> CanvasPointOfScreen(const engine::Ref<engine::RectTransform>& canvas,
                                                   const engine::Ref<engine::Camera>& uiCamera,
                                                   engine::Vector2 screenPoint);
// The rect of the scene object "Canvas"; empty when there is none.
engine::Ref<engine::RectTransform> FindCanvasRect();
// The camera on the scene object of that name or path; empty when there is none.
engine::Ref<engine::Camera> FindCamera(const char* nameOrPath);

}  // namespace Vostrelin
