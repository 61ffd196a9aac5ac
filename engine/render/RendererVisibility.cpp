/*
 * Projects the renderer's position into each camera until one has it in view, edges included. Only
 * that point is tested: at viewport x = 1.1 a wide object counts as hidden even if part of it
 * would show.
 */
#include "engine/render/RendererVisibility.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool RendererVisibility::IsVisible(const Behaviour& renderer) {
  if (!renderer.isActiveAndEnabled()) return false;
  const Vector3 position = renderer.transform()->position();
  for (const Ref<Camera>& camera : Camera::allCameras()) {
    const Vector3 view = camera->WorldToViewportPoint(position);
    if (view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1 && view.z >= camera->nearClipPlane &&
        view.z <= camera->farClipPlane) {
      return true;
    }
  }
  return false;
}

}  // namespace engine
