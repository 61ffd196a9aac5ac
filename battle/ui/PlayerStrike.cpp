/*
 * Gives a strike its icon size and its motion. OnCreate scales the icon after the base setup, and
 * InitAnim builds one sequence in which punch, drift and fade receive the same duration.
 */
#include "battle/ui/PlayerStrike.h"

#include "engine/math/Vector3.h"
#include "runtime/tween/TransformTweens.h"
#include "runtime/tween/UiTweens.h"

namespace Vostrelin {

void PlayerStrike::OnCreate() {
  BaseDamage::OnCreate();
  engine::Ref<engine::Transform> icon = transform()->Find("Icon");
  // An instance without this child is accepted and simply gets no icon.
  if (!icon) return;
  strikeIcon = icon->sceneObject()->GetComponent<engine::Image>();
  icon->SetLocalScale({size, size, size});
}

void PlayerStrike::InitAnim(bool isRight) {
  const float d = time;
  runtime::tween::Sequence& seq = RestartSequence();
  const engine::Vector3 punch = transform()->position() + engine::Vector3::Up() * moveY;
  AppendMain(runtime::tween::PunchPosition(transform(), punch, d, 0, 0, false));
  if (rectTransform) {
    const float anchoredX = rectTransform->anchoredPosition().x;
    // From anchored x 10 with moveX 30 the goal is 40 to the right, otherwise -20.
    seq.Join(runtime::tween::AnchorPosX(rectTransform, isRight ? anchoredX + moveX : anchoredX - moveX, d));
  }
  JoinGroupFade(d);
}

}  // namespace Vostrelin
