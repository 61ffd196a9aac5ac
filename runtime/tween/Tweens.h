#pragma once
// Making tweens. Every function registers the new tween with TweenManager::Default(), where it
// plays from the next update; keep the returned pointer to control it later.
//
// Shortcuts for engine objects build on these: transforms in TransformTweens.h; the UI toolkit's
// rects, images, texts and canvas groups in UiTweens.h; material colours and floats in MaterialTweens.h.

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/math/Vector3.h"
#include "support/lang/Random.h"
#include "runtime/tween/Sequence.h"
#include "runtime/tween/TweenManager.h"
#include "runtime/tween/Tweener.h"
#include "runtime/tween/Vibration.h"
#include "runtime/tween/VibrationPath.h"

namespace runtime::tween {

template <class T>
concept TweenableValue = requires { TweenValue<T>::Lerp; };

// A tween of any value through its getter and setter, to `end` over `duration` seconds.
template <TweenableValue T>
std::shared_ptr<Tweener<T>> To(Getter<std::type_identity_t<T>> getter, Setter<std::type_identity_t<T>> setter, T end,
                               float duration) {
  auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
  TweenManager::Default().Add(tween);
  return tween;
}

// A float running from `from` to `to`, handed to onValue at every step.
std::shared_ptr<Tweener<float>> Float(float from, float to, float duration, Setter<float> onValue);

// Punch: out along `punch` and back, swinging `vibrato` times; elasticity in [0, 1] sets how far
// the swings go past the start. Ends exactly at the start value.
std::shared_ptr<Vibration> Punch(Getter<engine::Vector3> getter, Setter<engine::Vector3> setter,
                                 engine::Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Shake: `vibrato` jolts within `strength` (per component), directions spread by `randomness`
// degrees (0 to 180), drawn from support::lang::Random::Shared() now. Ends exactly at the start.
std::shared_ptr<Vibration> Shake(Getter<engine::Vector3> getter, Setter<engine::Vector3> setter, float duration,
                                 engine::Vector3 strength, int vibrato = 10, float randomness = 90,
                                 bool fadeOut = true);

std::shared_ptr<Sequence> NewSequence();

// Shorthands of TweenManager::Default().
int Kill(const void* target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const void* target);

}  // namespace runtime::tween
