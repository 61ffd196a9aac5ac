/*
 * Runs a live effect from StartAoe through FixedUpdate to OnRemove. timeElapsed measures the whole
 * life, while ticktimeElapsed restarts after each tick. The model's callbacks may destroy the
 * object in the middle of a step, so its handle is tested again after them.
 */
#include "battle/world/AoeState.h"

#include "assets/abframe/ObjectManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace BrimelFrame {

void AoeState::StartAoe(const engine::Ref<AoeModel>& aoe, const engine::Ref<engine::SceneObject>& creator) {
  caster = creator;
  MAoeModel = aoe;
  timeElapsed = 0;
  ticktimeElapsed = 0;
  // A missing model means no offset, and a missing creator means the world origin.
  const engine::Vector3 offset = aoe ? aoe->Localpos : engine::Vector3::Zero();
  const engine::Vector3 origin = creator ? creator->transform()->position() : engine::Vector3::Zero();
  transform()->SetPosition(origin + offset);
}

std::vector<engine::Ref<engine::SceneObject>> AoeState::GetInRangeGos(float) { return {}; }

std::vector<engine::Ref<engine::Component>> AoeState::AttackComponents(const std::vector<engine::Ref<engine::Component>>&) {
  return {};
}

void AoeState::FixedUpdate() {
  const AoeModel* model = MAoeModel.Get();
  if (!model || timeElapsed >= model->duration) return;
  const float step = engine::Time::fixedDeltaTime();
  timeElapsed += step;
  ticktimeElapsed += step;
  const engine::Ref<engine::SceneObject> self = sceneObject();
  // With a step of 0.02 and a period of 0.05 the tick comes on the third step, at about 0.06. A
  // period of 0 ticks on every step.
  if (ticktimeElapsed >= model->MPerTickTime) {
    // A copy: the rules may reassign the shared callback from inside it.
    if (const AoeOnTick onTick = model->onTick) onTick(self);
    ticktimeElapsed = 0;
  }
  if (!self) return;  // the tick removed the effect
  // The step that reaches the duration calls OnRemove in place of OnFixedUpdate, not both.
  if (timeElapsed >= model->duration) {
    OnRemove();
  } else {
    OnFixedUpdate();
  }
}

void AoeState::OnRemove() {
  const engine::Ref<engine::SceneObject> self = sceneObject();
  if (const AoeModel* model = MAoeModel.Get()) {
    if (const AoeOnRemoved onRemoved = model->onRemoved) onRemoved(self);
  }
  // The removal callback may already have destroyed the object, which leaves nothing to hand back.
  if (!self) return;
  ABFrame::ObjectManager& pool = *ABFrame::ObjectManager::Instance();
  if (pool.IsObjectManangerCreate(self)) {
    pool.ReleaseObject(self, 0, false, true);
  } else {
    engine::Object::Destroy(self);
  }
}

}  // namespace BrimelFrame
