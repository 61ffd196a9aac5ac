#pragma once
// An area effect as the rules describe it: a settings asset with the effect's template, placement,
// life and tick period, and the tick and removal callbacks the rules attach at run time (not
// stored). The callbacks sit on the shared asset, so every live effect of one model shares them.

#include <functional>
#include <string>

#include "engine/assets/SettingsAsset.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace BrimelFrame {

class AoeState;

using AoeOnTick = std::function<void(const engine::Ref<engine::SceneObject>& aoe)>;
using AoeOnRemoved = std::function<void(const engine::Ref<engine::SceneObject>& aoe)>;

class AoeModel : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "BrimelFrame.AoeModel";

  std::string AoeName;
  std::string prototypePath;  // empty: no template
  engine::Vector3 Localpos;
  float duration = 0;
  float Range = 0;
  float AttackAngle = 0;
  float MPerTickTime = 0;
  AoeOnTick onTick;
  AoeOnRemoved onRemoved;

  // A new object named AoeName with a plain AoeState, or an instance of the template through the
  // instance pool, started at the creator. A template that cannot be made or lacks an AoeState is
  // logged, handed back and gives null.
  engine::tasks::Task<engine::Ref<AoeState>> CreateAoe(engine::Ref<engine::SceneObject> creator);
};

}  // namespace BrimelFrame
