/*
 * Converts points between world, viewport and screen space, and builds the matching matrices from
 * the transform and settings. Viewport space is the middle step: pixelRect links it to pixels, and
 * HalfExtentAt, the size of the view at a given depth, links it to the world. Both HalfExtentAt
 * and the projection use aspect, so they describe the same view. Results are computed anew on each
 * call.
 */
#include "engine/render/Camera.h"

#include "engine/app/Screen.h"
#include "engine/core/RunningWorld.h"
#include "engine/math/Mathf.h"
#include "engine/render/CameraRendering.h"
#include "engine/scene/ObjectFinds.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// a / b, or 0 where b is 0 (an empty pixel rect or a point in a perspective camera's plane).
float DivideOrZero(float a, float b) { return b == 0 ? 0.0f : a / b; }

}  // namespace

Ref<Camera> Camera::main() {
  for (const Ref<SceneObject>& object : SceneObject::FindObjectsWithTag(kMainCameraTag)) {
    for (Ref<Camera>& camera : object->GetComponents<Camera>()) {
      if (camera->enabled()) return camera;
    }
  }
  return {};
}

std::vector<Ref<Camera>> Camera::allCameras() {
  std::vector<Ref<Camera>> cameras;
  for (Ref<Camera>& camera : FindObjectsOfType<Camera>()) {
    if (camera->enabled()) cameras.push_back(std::move(camera));
  }
  return cameras;
}

void Camera::OnEnable() { CameraRendering::Get().Add(*this); }
void Camera::OnDisable() { CameraRendering::Get().Remove(*this); }

float Camera::aspect() const {
  if (aspect_ != 0) return aspect_;
  const Rect pixels = pixelRect();
  return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Rect Camera::pixelRect() const {
  float width = static_cast<float>(Screen::width());
  float height = static_cast<float>(Screen::height());
  if (const RenderTexture* texture = targetTexture.Get()) {
    width = static_cast<float>(texture->Width());
    height = static_cast<float>(texture->Height());
  }
  const float xMin = Mathf::Clamp01(rect.x);
  const float yMin = Mathf::Clamp01(rect.y);
  // Clamping edges instead of the size cuts off the part outside the target: x = -0.25 with width
  // 0.5 leaves 0 to 0.25, or 200 of 800 pixels. Max turns a negative width into an empty rect.
  const float xMax = Mathf::Max(xMin, Mathf::Clamp01(rect.x + rect.width));
  const float yMax = Mathf::Max(yMin, Mathf::Clamp01(rect.y + rect.height));
  return {xMin * width, yMin * height, (xMax - xMin) * width, (yMax - yMin) * height};
}

int32_t Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int32_t Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

Matrix4x4 Camera::worldToCameraMatrix() const {
  // The unit scale keeps the object's own scale out, and the z flip, applied last, turns forward
  // +z into the view's -z.
  return Matrix4x4::Scale({1, 1, -1}) *
         Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  // The flip is its own inverse, so reversing the order of the factors undoes worldToCameraMatrix.
  return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::One()) * Matrix4x4::Scale({1, 1, -1});
}

Matrix4x4 Camera::projectionMatrix() const {
  if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  const float halfWidth = orthographicSize * aspect();
  return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Vector2 Camera::HalfExtentAt(float distance) const {
  // At 90 degrees the tangent is 1, so a distance of 10 gives a half height of 10. A negative
  // distance gives negative extents, which is what mirrors points behind a perspective camera.
  const float halfHeight = orthographic ? orthographicSize : distance * Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
  const Vector3 local = Quaternion::Inverse(transform()->rotation()) * (position - transform()->position());
  const Vector2 half = HalfExtentAt(local.z);
  // Maps -half to half onto 0 to 1: a local x of 5 with a half width of 10 gives 0.75.
  return {DivideOrZero(local.x, half.x) * 0.5f + 0.5f, DivideOrZero(local.y, half.y) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
  const Vector2 half = HalfExtentAt(position.z);
  // Reverses that mapping, so 0.75 becomes half of half.x. In perspective a z of 0 makes both
  // extents 0, and any viewport point then yields the camera's position.
  const Vector3 local((position.x * 2 - 1) * half.x, (position.y * 2 - 1) * half.y, position.z);
  return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
  const Rect pixels = pixelRect();
  return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
  const Rect pixels = pixelRect();
  return {DivideOrZero(position.x - pixels.x, pixels.width), DivideOrZero(position.y - pixels.y, pixels.height),
          position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
  return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
  const Vector3 origin = ViewportToWorldPoint({position.x, position.y, nearClipPlane});
  if (orthographic) return Ray(origin, transform()->forward());
  // Through the point one unit out, so a zero near plane still gives a direction.
  return Ray(origin, ViewportToWorldPoint({position.x, position.y, 1}) - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

}  // namespace engine
