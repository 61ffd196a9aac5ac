#pragma once
// One copy of a reward burst: after its scatter (haveMoveTime) it flies into the burst's marker in
// attackTime, drawn in [minMoveTime, flyTime - haveMoveTime - 0.2] (an inverted range collapses to
// minMoveTime), and bounces the markers once when it lands. Its planned flight is skipped when the
// copy was destroyed meanwhile.

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

namespace Vostrelin {

class ShowGetRewardItem;

class GetRewardItemItem : public engine::Behaviour {
 public:
  float haveMoveTime = 0;
  float flyTime = 0;
  float minMoveTime = 0;
  engine::Vector3 m_endSize = engine::Vector3::One();
  engine::Ref<ShowGetRewardItem> m_ShowGetRewardItem;

  // fromPoint has no effect: the copy flies from where it stands.
  void FunStart(engine::Vector3 fromPoint, engine::Vector3 endPoint, engine::Ref<engine::Sprite> sprite);

  float attackTime() const { return attackTime_; }
  bool landed() const { return landed_; }

 protected:
  void Update() override;

 private:
  void FlyToEnd();

  engine::Vector3 endPoint_;
  float attackTime_ = 0;
  bool flying_ = false;
  bool landed_ = false;
};

}  // namespace Vostrelin
