#pragma once
// The settings of the road border's mover; at start the border goes to its parent's origin. The
// code that moves the road reads the speeds and the direction.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace Vostrelin {

class MapMove : public engine::Behaviour {
 public:
  float m_targetMoveSpeed = 10;
  engine::Ref<engine::SceneObject> m_MapBorder;

  float MoveSpeed() const { return m_moveSpeed; }
  engine::Vector3 MoveForward() const { return m_moveForward; }

 protected:
  void Start() override;

 private:
  float m_moveSpeed = 10;
  engine::Vector3 m_moveForward{0, 0, -1};
};

}  // namespace Vostrelin
