/*
 * Keeps the base start but replaces its text and motion; the rise is straight up, so the side
 * passed to InitAnim is ignored.
 */
#include "battle/ui/PlayerRecover.h"

#include "engine/math/Vector3.h"
#include "runtime/tween/TransformTweens.h"
#include "support/lang/ToText.h"

namespace Vostrelin {

void PlayerRecover::Init(float attack, bool isRight, const engine::Ref<engine::Transform>& tr) {
  BaseDamage::Init(attack, isRight, tr);
  // Must follow the base call, so that the signed text is the one that stays.
  if (text) text->SetText("+" + support::lang::ToText(attack));
}

void PlayerRecover::InitAnim(bool) {
  const float d = time;
  RestartSequence();
  AppendMain(runtime::tween::Move(transform(), transform()->position() + engine::Vector3::Up() * moveY, d, false));
  JoinGroupFade(d);
}

}  // namespace Vostrelin
