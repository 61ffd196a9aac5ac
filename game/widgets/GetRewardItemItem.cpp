/*
 * Takes one copy through three stages: FunStart stores the target and schedules the departure,
 * FlyToEnd starts the tweens, and Update watches for the arrival. The flags flying_ and landed_
 * tell Update which stage the copy is in.
 */
#include "game/widgets/GetRewardItemItem.h"

#include <algorithm>
#include <utility>

#include "game/widgets/ShowGetRewardItem.h"
#include "game/widgets/WidgetTimer.h"
#include "runtime/tween/TransformTweens.h"
#include "support/lang/Random.h"

namespace Vostrelin {

namespace tween = runtime::tween;
using engine::Ref;

void GetRewardItemItem::FunStart(engine::Vector3, engine::Vector3 endPoint, Ref<engine::Sprite> sprite) {
  if (const Ref<engine::Image> image = sceneObject()->GetComponent<engine::Image>()) image->SetSprite(std::move(sprite));
  endPoint_ = endPoint;
  // With flyTime 1.0 and haveMoveTime 0.3 the upper bound is 0.5; if minMoveTime is 0.6, max lifts
  // it to 0.6.
  const float budget = std::max(minMoveTime, flyTime - haveMoveTime - 0.2f);
  attackTime_ = support::lang::Random::Shared().Range(minMoveTime, budget);
  WidgetTimer::After(
      haveMoveTime,
      BrimelFrame::Tool::TimeInvoke::Callback([self = Ref<GetRewardItemItem>(this)] {
        if (GetRewardItemItem* copy = self.Get()) copy->FlyToEnd();
      }),
      "GetRewardItemItem");
}

void GetRewardItemItem::FlyToEnd() {
  flying_ = true;
  tween::Move(transform(), endPoint_, attackTime_);
  tween::Scale(transform(), m_endSize, attackTime_);
}

// Once per copy: the markers bounce as each copy lands, and its image goes out.
void GetRewardItemItem::Update() {
  // flying_ is needed because a copy standing on endPoint_ before its departure would otherwise
  // count as landed.
  if (!flying_ || landed_ || !(transform()->position() == endPoint_)) return;
  landed_ = true;
  if (m_ShowGetRewardItem) m_ShowGetRewardItem->FunChangeBagScale();
  if (const Ref<engine::Image> image = sceneObject()->GetComponent<engine::Image>()) image->SetEnabled(false);
}

}  // namespace Vostrelin
