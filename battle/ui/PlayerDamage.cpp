/*
 * Animates a damage number and keeps a static count of live ones, shared by all instances, from
 * which speeds are chosen. InitAnim counts the number before it asks for Duration. The ending and
 * the destruction both go through GiveCountBack, where counted_ limits each start to one
 * decrement.
 */
#include "battle/ui/PlayerDamage.h"

#include "engine/math/Vector3.h"
#include "runtime/tween/TransformTweens.h"
#include "runtime/tween/UiTweens.h"

namespace Vostrelin {

int32_t PlayerDamage::_count = 0;
PlayerDamage::MiddleRule PlayerDamage::middleRule = PlayerDamage::MiddleRule::Duration;

float PlayerDamage::Duration() const {
  // Tested first, so crowding wins over the middle rule: with time 2 and MMaxCount 10, the
  // eleventh live number takes 0.8.
  if (_count > MMaxCount) return time / 2.5f;
  const float compared = middleRule == MiddleRule::Duration ? time : static_cast<float>(_count);
  if (compared > static_cast<float>(MiddleCount)) return time / 1.5f;
  return time;
}

void PlayerDamage::InitAnim(bool isRight) {
  // A restart before the end must not count the same number twice.
  if (!counted_) {
    ++_count;
    counted_ = true;
  }
  const float d = Duration();
  runtime::tween::Sequence& seq = RestartSequence();
  const engine::Vector3 punch = transform()->position() + engine::Vector3::Up() * moveY;
  AppendMain(runtime::tween::PunchPosition(transform(), punch, d, 0, 0, false));
  if (rectTransform) {
    const float localX = transform()->localPosition().x;
    seq.Join(runtime::tween::AnchorPosX(rectTransform, isRight ? localX + moveX : localX - moveX, d));
  }
  JoinTextFade(d);
}

void PlayerDamage::EndCallback() {
  if (hasrecycle) return;
  BaseDamage::EndCallback();
  GiveCountBack();
}

void PlayerDamage::OnBeforeDestroy() { GiveCountBack(); }

void PlayerDamage::GiveCountBack() {
  if (!counted_) return;
  counted_ = false;
  --_count;
}

}  // namespace Vostrelin
