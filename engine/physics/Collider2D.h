#pragma once
// A 2D collider: the other side of a 2D trigger message.

#include "engine/scene/Component.h"

namespace engine {

class Collider2D : public Component {
 public:
  Collider2D() = default;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value) { isTrigger_ = value; }

 private:
  bool enabled_ = true;
  bool isTrigger_ = false;
};

}  // namespace engine
