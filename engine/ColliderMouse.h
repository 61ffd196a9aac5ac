#pragma once
// Mouse presses over colliders: in each input phase, a press of the primary button casts a ray from
// the main camera through the mouse (default ray-cast layers, up to the camera's far plane) and the
// hit object gets its mouse-down; the release goes to the object that got the down, wherever the
// mouse is then. Nothing happens without a main camera.

namespace engine {

class PhaseHooks;

class ColliderMouse {
 public:
  // Adds the input-phase hook of the running world; the world calls it once it is published.
  static void AttachTo(PhaseHooks& hooks);
};

}  // namespace engine
