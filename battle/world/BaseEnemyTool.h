#pragma once
// Base of the enemies' objects that react when a player weapon comes near (traps, thrown tools).
// Enabled tools are listed in AllTools (handles, dropped again on disable, which a destroy runs
// first), so the distance test finds them.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/ComponentSimplify.h"

class BaseEnemyTool : public BrimelFrame::ComponentSimplify {
 public:
  static std::vector<engine::Ref<BaseEnemyTool>>& AllTools();

  virtual void OnToughPlayerWeapon(const engine::Ref<engine::Transform>& ts) = 0;

  // Every listed tool within checkdis of ts on the ground plane gets OnToughPlayerWeapon, in list
  // order. The walk goes over a copy; a tool dropped meanwhile (a handler may disable its own or
  // another tool) is skipped.
  static void CheckeEnemyDis(const engine::Ref<engine::Transform>& ts, float checkdis);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnBeforeDestroy() override {}
};
