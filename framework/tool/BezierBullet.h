#pragma once
// Flies its own object along a quadratic curve from its start, by m_MidPoint, to a target object,
// then onto the target. The curve follows the target as it moves; once its parameter has reached 1
// the bullet heads for the target alone. A bullet whose target is missing or destroyed stops where
// it is.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "framework/ComponentSimplify.h"

namespace BrimelFrame::Tool {

class BezierBullet : public ComponentSimplify {
 public:
  // Closer than this to a point counts as there.
  static constexpr float kReachDistance = 0.1f;

  BezierBullet() = default;

  // Places the object at startpoint and flies from there. The curve parameter goes on from where it
  // was: a restarted bullet does not begin its curve again.
  void StartMove(engine::Vector3 startpoint);
  bool IsFlying() const { return m_startMove; }

  // Units per second.
  float speed = 5;
  engine::Vector3 m_MidPoint;
  engine::Ref<engine::Transform> m_Tartget;

 protected:
  void Start() override;
  void Update() override;
  void OnBeforeDestroy() override {}

 private:
  void Move(float dt);
  // The point at t of the curve, t clamped to 0..1.
  engine::Vector3 CurvePoint(float t) const;

  bool m_closetTarget = false;
  float m_timer = 0;
  engine::Vector3 m_curmovePoint;
  engine::Vector3 m_startpoint;
  bool m_startMove = false;
};

}  // namespace BrimelFrame::Tool
