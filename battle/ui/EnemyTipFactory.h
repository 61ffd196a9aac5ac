#pragma once
// Makes the enemy warnings from their templates through the instance pool, under "TipParent" of
// the second canvas: the off-screen arrow (cleared with the cache while pooled) and the two attack
// warnings (kept). A template whose widget is of another class gives its instance back and yields
// null, with an error for the one-shot warning. Callers may drop the tasks: the widget is shown
// and runs all the same.

#include <cstdint>
#include <string>

#include "battle/ui/AttackTipLasted.h"
#include "battle/ui/AttackTipsOnce.h"
#include "battle/ui/EnemyTip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace Vostrelin {

class EnemyTipFactory {
 public:
  static constexpr const char* kArrowTemplate = "EnemyHint";
  static constexpr const char* kOnceTemplate = "AtkTipsOnce";
  static constexpr const char* kLastedTemplate = "AtkTipsLasted";
  static constexpr const char* kNoTipParent = "TipParent not found";
  static constexpr const char* kNoEnemyTip = "EnemyHint has no EnemyTip";
  static constexpr const char* kNotOnce = "AtkTipsOnce has no AttackTipsOnce";

  static engine::tasks::Task<engine::Ref<EnemyTip>> GetEnemyTip(engine::Ref<engine::Behaviour> target);
  static engine::tasks::Task<engine::Ref<AttackTipsOnce>> GetOnceAttackTip(engine::Ref<engine::Transform> holder,
                                                                           engine::Vector2 offset2,
                                                                           engine::Vector3 size3);
  static engine::tasks::Task<engine::Ref<AttackTipLasted>> GetLastedAttackTip(engine::Ref<engine::Transform> holder,
                                                                              engine::Vector2 offset2,
                                                                              engine::Vector3 size3);

  EnemyTipFactory() = delete;

 private:
  static engine::tasks::Task<engine::Ref<EnemyTip>> CreateEnemyTip();
  static engine::tasks::Task<engine::Ref<EnemyAttackTip>> CreateAttackTips(int32_t type);
  // The instance, parented under TipParent, scale one, no rotation, shown; null (the instance
  // back in the pool) without a TipParent.
  static engine::tasks::Task<engine::Ref<engine::SceneObject>> CreateWidget(std::string path, bool bclear);
  static engine::Ref<engine::RectTransform>& TipParent();
  static void GiveBack(const engine::Ref<engine::SceneObject>& instance);
};

}  // namespace Vostrelin
