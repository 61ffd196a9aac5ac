#pragma once
// A camera on its scene object: projection settings and the conversions between world, screen and
// viewport space. Nothing is rendered. The camera looks along its transform's forward (+z), up is
// the transform's up; its scale plays no part.
//
// Spaces: screen points are pixels of the camera's target (the screen, or its target texture),
// origin bottom-left, z the distance in world units in front of the camera along its forward;
// viewport points are the same with the camera's pixel rect running from 0 to 1. The matrices
// follow the engine's clip convention: the view space looks down -z, clip z from -1 (near) to 1
// (far).

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Flags of the extra textures a camera asks the renderer for; recorded only.
enum class DepthTextureMode : int32_t { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

class Camera : public Behaviour {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;  // drawing order among cameras
  Rect rect{0, 0, 1, 1};  // the part of the target it draws to, normalised; clamped to [0, 1] when used
  DepthTextureMode depthTextureMode = DepthTextureMode::None;
  Ref<RenderTexture> targetTexture;  // empty (or destroyed): the screen

  // The first enabled camera, in creation order of the objects, on an active object tagged
  // "MainCamera"; empty when there is none.
  static Ref<Camera> main();
  // Every enabled camera on an active object, in creation order.
  static std::vector<Ref<Camera>> allCameras();

  // Width over height of the pixel rect unless set; 1 for an empty pixel rect.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }

  // The part of the target drawn to, in pixels.
  Rect pixelRect() const;
  int32_t pixelWidth() const;
  int32_t pixelHeight() const;

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;
  Matrix4x4 projectionMatrix() const;

  // A point in the camera's plane (depth 0) of a perspective camera lands on the centre of the
  // pixel rect; points behind the camera come out mirrored with a negative z.
  Vector3 WorldToScreenPoint(Vector3 position) const;
  Vector3 WorldToViewportPoint(Vector3 position) const;
  Vector3 ScreenToWorldPoint(Vector3 position) const;
  Vector3 ViewportToWorldPoint(Vector3 position) const;
  Vector3 ScreenToViewportPoint(Vector3 position) const;
  Vector3 ViewportToScreenPoint(Vector3 position) const;
  // From the near plane through the point (z is ignored); an orthographic ray runs along forward.
  Ray ScreenPointToRay(Vector3 position) const;
  Ray ViewportPointToRay(Vector3 position) const;

  // While enabled the camera takes part in the world's render pass (CameraRendering).
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the view's width and height at a distance in front of the camera.
  Vector2 HalfExtentAt(float distance) const;

  float aspect_ = 0;  // 0: follow the pixel rect
};

}  // namespace engine
