#pragma once
// A 3D collider: the component that is the "other" side of a trigger or collision message, and the
// shape the physics step, ray casts and overlap queries test. The plain collider has no volume of
// its own (it takes part in messages delivered directly only); the shaped ones derive from it.

#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
 public:
  Collider() = default;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value) { isTrigger_ = value; }

  // The shape in world space from the object's current transform; false when the collider has no
  // volume or is not attached to a live object.
  virtual bool WorldShape(ColliderShape& shape) const {
    (void)shape;
    return false;
  }

 private:
  bool enabled_ = true;
  bool isTrigger_ = false;
};

}  // namespace engine
