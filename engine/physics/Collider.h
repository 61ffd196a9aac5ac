#pragma once
// A 3D collider as the event bridges see it: the component that is the "other" side of a trigger
// or collision message. Shapes and the overlap tests come with the physics simulation.

#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
 public:
  Collider() = default;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value) { isTrigger_ = value; }

 private:
  bool enabled_ = true;
  bool isTrigger_ = false;
};

}  // namespace engine
