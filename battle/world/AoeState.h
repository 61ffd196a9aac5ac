#pragma once
// A live area effect: it counts the engine's fixed steps from its start, calls the model's tick
// callback each period (the remainder of a period is dropped) and removes itself once its duration
// is reached, the tick of that step first. Without a model (never started) or once the duration
// is reached it does nothing, so an effect of duration 0 or less stays until the rules remove it.
// The base selects nothing.

#include <vector>

#include "battle/world/AoeModel.h"
#include "battle/world/IAoeGetter.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace BrimelFrame {

class AoeState : public engine::Behaviour, public IAoeGetter {
 public:
  static constexpr const char* kTypeName = "BrimelFrame.AoeState";

  engine::Ref<AoeModel> MAoeModel;
  engine::Ref<engine::SceneObject> caster;
  float timeElapsed = 0;
  float ticktimeElapsed = 0;
  engine::Ref<engine::SceneObject> viewContainer;  // kept for the rules; nothing here uses it

  // Stores the model and the caster, restarts both timers and moves to the caster's world
  // position plus the model's offset (in world axes, not turned with the caster).
  virtual void StartAoe(const engine::Ref<AoeModel>& aoe, const engine::Ref<engine::SceneObject>& creator);
  std::vector<engine::Ref<engine::SceneObject>> GetInRangeGos(float range) override;
  std::vector<engine::Ref<engine::Component>> AttackComponents(
      const std::vector<engine::Ref<engine::Component>>& alllist) override;
  virtual void OnFixedUpdate() {}
  // The removal callback, then the object goes: back to the instance pool when the pool made it
  // (which gives the template's reference back), else destroyed.
  virtual void OnRemove();

 protected:
  void FixedUpdate() override;
};

}  // namespace BrimelFrame
