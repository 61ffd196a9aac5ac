#pragma once
// Floating battle numbers on request: GetDamageNumber only queues; Update, once a frame, spawns at
// most 20 of the queued requests, newest first, and the rest wait for later frames. A spawn
// borrows the type's widget from the instance pool, parents it under "SecondCanvas/DamageParent"
// and starts it over its target. Requests whose target is gone or inactive are dropped, before the
// template load and again after it (a widget made for a dead target goes straight back).
// Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/ui/BaseDamage.h"
#include "battle/ui/DagameInfo.h"
#include "battle/ui/DamageType.h"
#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "framework/pool/ObjectPool.h"

namespace Vostrelin {

class DamageNumberFactory {
 public:
  static constexpr int32_t _maxShowDamageCount = 20;
  static constexpr const char* kDamageParentPath = "SecondCanvas/DamageParent";
  static constexpr const char* kNoTemplate = "GetDamageGoByType 没有对应类型 ";
  static constexpr const char* kNoDamageParent = "DamageParent not found";

  static void GetDamageNumber(DamageType type, float attack, const engine::Ref<engine::Transform>& tr,
                              bool isRight = true);
  static void Update();

  // Read access for tests and tools.
  static size_t WaitingCount() { return Waiting().size(); }
  static const ObjectPool<DagameInfo>& RecordPool() { return Pool(); }

  DamageNumberFactory() = delete;

 private:
  using InfoPtr = std::shared_ptr<DagameInfo>;

  static engine::tasks::Task<void> SpwanDamager(InfoPtr dagameInfo);
  static engine::tasks::Task<engine::Ref<BaseDamage>> CreateDamage(DamageType type);
  static engine::tasks::Task<engine::Ref<engine::SceneObject>> GetDamageGoByType(DamageType type);
  static engine::Ref<BaseDamage> WidgetOf(DamageType type, const engine::Ref<engine::SceneObject>& instance);
  static bool Usable(const engine::Ref<engine::Transform>& target);
  static void GiveBack(InfoPtr dagameInfo);

  static std::vector<InfoPtr>& Waiting();
  static ObjectPool<DagameInfo>& Pool();
  static engine::Ref<engine::RectTransform>& damageParent();
};

}  // namespace Vostrelin
