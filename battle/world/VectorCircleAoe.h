#pragma once
// An area effect shaped as a sector of a circle in the world XY plane (z is ignored): a member is
// inside when its offset is at most Range long and at most half of AttackAngle off MAttackDir. A
// zero offset counts as inside (its angle is 0). An effect never started selects nothing.

#include <vector>

#include "battle/world/AoeState.h"
#include "engine/math/Vector3.h"

class VectorCircleAoe : public BrimelFrame::AoeState {
 public:
  static constexpr const char* kTypeName = "VectorCircleAoe";

  engine::Vector3 MAttackDir;

  void SetAttackDir(engine::Vector3 attackdir) { MAttackDir = attackdir; }
  // An empty list: the sector gives no objects by range.
  std::vector<engine::Ref<engine::SceneObject>> GetInRangeGos(float range) override;
  std::vector<engine::Ref<engine::Component>> AttackComponents(
      const std::vector<engine::Ref<engine::Component>>& alllist) override;
};
