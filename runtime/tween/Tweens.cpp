/*
 * Builds tweens and registers each one with TweenManager::Default(), which steps it from its next
 * update. Construction comes first, so a constructor that throws leaves nothing registered. The
 * free functions at the end forward to that same manager.
 */
#include "runtime/tween/Tweens.h"

namespace runtime::tween {

using engine::Vector3;

std::shared_ptr<Tweener<float>> Float(float from, float to, float duration, Setter<float> onValue) {
  // Checked here because the wrapping lambda below is never empty, so the tweener's own check
  // would let an empty receiver through until the first step.
  if (!onValue) throw support::lang::ArgumentError("A float tween needs a receiver.");
  // Both lambdas share this heap float, so it lives as long as the tween's getter or setter does.
  // Float(2, 5, 1, f) reads 2 as its start value.
  auto value = std::make_shared<float>(from);
  return To<float>([value] { return *value; },
                   [value, onValue = std::move(onValue)](float v) {
                     *value = v;
                     onValue(v);
                   },
                   to, duration);
}

std::shared_ptr<Vibration> Punch(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 punch, float duration,
                                 int vibrato, float elasticity) {
  auto tween = std::make_shared<Vibration>(std::move(getter), std::move(setter),
                                           VibrationPath::Punch(punch, vibrato, elasticity), duration);
  TweenManager::Default().Add(tween);
  return tween;
}

std::shared_ptr<Vibration> Shake(Getter<Vector3> getter, Setter<Vector3> setter, float duration, Vector3 strength,
                                 int vibrato, float randomness, bool fadeOut) {
  // The jolts are drawn now, so the shared generator advances even if the tween is killed before
  // it plays.
  auto path = VibrationPath::Shake(strength, vibrato, randomness, fadeOut, support::lang::Random::Shared());
  auto tween = std::make_shared<Vibration>(std::move(getter), std::move(setter), std::move(path), duration);
  TweenManager::Default().Add(tween);
  return tween;
}

std::shared_ptr<Sequence> NewSequence() {
  auto sequence = std::make_shared<Sequence>();
  TweenManager::Default().Add(sequence);
  return sequence;
}

int Kill(const void* target, bool complete) { return TweenManager::Default().Kill(target, complete); }

int KillAll(bool complete) { return TweenManager::Default().KillAll(complete); }

bool IsTweening(const void* target) { return TweenManager::Default().IsTweening(target); }

}  // namespace runtime::tween
