/*
 * Selects the listed components that lie within a flat sector around this object, sized by the
 * AoeModel; without a model nothing is selected. GetInRangeGos finds nothing at any range.
 */
#include "battle/world/VectorCircleAoe.h"

#include "engine/scene/Transform.h"

std::vector<engine::Ref<engine::SceneObject>> VectorCircleAoe::GetInRangeGos(float) { return {}; }

std::vector<engine::Ref<engine::Component>> VectorCircleAoe::AttackComponents(
    const std::vector<engine::Ref<engine::Component>>& alllist) {
  std::vector<engine::Ref<engine::Component>> kept;
  const BrimelFrame::AoeModel* model = MAoeModel.Get();
  if (!model) return kept;
  kept.reserve(4);
  const engine::Vector3 own = transform()->position();
  for (const engine::Ref<engine::Component>& member : alllist) {
    const engine::Component* live = member.Get();
    if (!live) continue;
    engine::Vector3 offset = live->transform()->position() - own;
    // Dropping z makes both distance and angle count in the XY plane only.
    offset.z = 0;
    const float distance = offset.Magnitude();
    const float angle = engine::Vector3::Angle(MAttackDir, offset.Normalized());
    // Both limits are inclusive: with AttackAngle 90, a member 45 off MAttackDir is kept.
    if (distance <= model->Range && angle <= model->AttackAngle / 2) kept.push_back(member);
  }
  return kept;
}
