#pragma once
// A camera's projection settings on its scene object. Nothing is rendered; what the system computes
// from a camera (view corners, projections) reads these values and the camera's transform.

#include "engine/scene/Behaviour.h"

namespace engine {

class Camera : public Behaviour {
 public:
  float fieldOfView = 60;            // vertical, degrees
  float aspect = 1080.0f / 1920.0f;  // width / height; the reference screen is portrait
  bool orthographic = false;
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
};

}  // namespace engine
