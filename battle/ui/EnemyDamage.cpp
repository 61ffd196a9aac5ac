/*
 * Scatters damage numbers around their target so that they overlap less, then lets them rise and
 * fade.
 */
#include "battle/ui/EnemyDamage.h"

#include "engine/math/Vector3.h"
#include "runtime/tween/Tweens.h"
#include "runtime/tween/UiTweens.h"
#include "support/lang/Random.h"

namespace Vostrelin {

void EnemyDamage::Init(float attack, bool isRight, const engine::Ref<engine::Transform>& tr) {
  BaseDamage::Init(attack, isRight, tr);
  // The offset is added to the local position that the base Init leaves, so that call has to come
  // first. The sideways part is a whole number from -100 to 99.
  engine::Vector3 position = transform()->localPosition();
  position.y += kRaise;
  position.x += static_cast<float>(support::lang::Random::Shared().Range(kSpreadMin, kSpreadEnd));
  transform()->SetLocalPosition(position);
}

void EnemyDamage::InitAnim(bool) {
  const float d = time;
  RestartSequence();
  if (rectTransform) {
    // The goal is fixed here from the current height, so the widget must already be in place.
    AppendMain(runtime::tween::AnchorPosY(rectTransform, rectTransform->anchoredPosition().y + moveY, d));
  } else {
    AppendMain(runtime::tween::Float(0, 1, d, [](float) {}));  // still ends on time
  }
  JoinTextFade(d);
}

}  // namespace Vostrelin
