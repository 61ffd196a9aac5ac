#pragma once
// Engine objects as tween targets: a tween aimed at a Ref is found by Kill(ref) and stops, without
// touching the object, at its first step after the object is destroyed.

#include "engine/core/Ref.h"
#include "runtime/tween/Tween.h"
#include "runtime/tween/TweenManager.h"

namespace runtime::tween {

template <class T>
Tween& SetTargetRef(Tween& tween, const engine::Ref<T>& target) {
  return tween.SetTarget(target.Identity(), [target] { return static_cast<bool>(target); });
}

// Kills the top-level tweens aimed at the object (completing them when asked).
template <class T>
int Kill(const engine::Ref<T>& target, bool complete = false) {
  return TweenManager::Default().Kill(target.Identity(), complete);
}

template <class T>
bool IsTweening(const engine::Ref<T>& target) {
  return TweenManager::Default().IsTweening(target.Identity());
}

}  // namespace runtime::tween
