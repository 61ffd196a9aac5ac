/*
 * Turns a world point into a canvas position in two steps, world to screen and screen to canvas,
 * and finds the scene objects those steps need. CanvasPoint does the first step and leaves the
 * second to CanvasPointOfScreen, which can also be used alone. Failure comes back as an empty
 * result, so callers must test it before moving anything.
 */
#include "battle/ui/CanvasPlacement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace Vostrelin {

std::optional<engine::Vector2> CanvasPoint(const engine::Ref<engine::Camera>& mainCamera,
                                           const engine::Ref<engine::RectTransform>& canvas,
                                           const engine::Ref<engine::Camera>& uiCamera, engine::Vector3 worldPoint) {
  if (!mainCamera) return std::nullopt;
  const engine::Vector3 screen = mainCamera->WorldToScreenPoint(worldPoint);
  // Only x and y go on; the depth of the screen point plays no part in the canvas position.
  return CanvasPointOfScreen(canvas, uiCamera, {screen.x, screen.y});
}

std::optional<engine::Vector2> CanvasPointOfScreen(const engine::Ref<engine::RectTransform>& canvas,
                                                   const engine::Ref<engine::Camera>& uiCamera,
                                                   engine::Vector2 screenPoint) {
  if (!canvas) return std::nullopt;
  engine::Vector2 local;
  // An empty uiCamera is passed on, not refused as an empty canvas is.
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas, screenPoint, uiCamera.Get(), local)) {
    return std::nullopt;
  }
  return local;
}

engine::Ref<engine::RectTransform> FindCanvasRect() {
  auto found = engine::SceneObject::Find("Canvas");
  return found ? found->transform().Cast<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
}

engine::Ref<engine::Camera> FindCamera(const char* nameOrPath) {
  auto found = engine::SceneObject::Find(nameOrPath);
  return found ? found->GetComponent<engine::Camera>() : engine::Ref<engine::Camera>();
}

}  // namespace Vostrelin
