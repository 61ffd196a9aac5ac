/*
 * Builds tweens that move, scale, turn, punch or shake a transform. Each function pairs a getter
 * with a setter on the transform, hands them to To, Punch or Shake, sets snapping where it is
 * offered, and lets Aimed tie the result to the target. Rotation vibrations work on an Euler
 * offset held by RotationOffset, not on the rotation itself. The setters write absolute values, so
 * of two tweens on the same property the one stepped last wins.
 */
#include "runtime/tween/TransformTweens.h"

#include <utility>

#include "runtime/tween/RefTarget.h"
#include "runtime/tween/Tweens.h"

namespace runtime::tween {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// Ties the tween to the transform's lifetime. The getters and setters below dereference the target
// without a check, so each tween made here must pass through this before it is returned.
template <class TweenPtr>
TweenPtr Aimed(TweenPtr tween, const TransformRef& target) {
  SetTargetRef(*tween, target);
  return tween;
}

// Getter and setter of a rotation as an Euler offset from the rotation read at start-up; a zero
// offset writes that rotation back exactly.
struct RotationOffset {
  TransformRef target;
  // Shared by the getter and the setter, which outlive this struct: it is a local of the function
  // that makes the tween. The getter fills it in and the setter only reads it, so until the getter
  // has run offsets are applied to the identity.
  std::shared_ptr<Quaternion> start = std::make_shared<Quaternion>(Quaternion::Identity());

  // Reading has a side effect: it stores the current rotation as the base and reports a zero
  // offset, so the vibration swings around zero. Another call would move the base to wherever the
  // rotation is then.
  Getter<Vector3> Get() const {
    return [target = target, start = start] {
      *start = target->localRotation();
      return Vector3::Zero();
    };
  }
  Setter<Vector3> Set() const {
    return [target = target, start = start](Vector3 offset) {
      // The comparison is exact on purpose. Only a true zero may skip the product, which could
      // otherwise leave a rounding error in the final rotation.
      const bool zero = offset.x == 0 && offset.y == 0 && offset.z == 0;
      target->SetLocalRotation(zero ? *start : *start * Quaternion::Euler(offset));
    };
  }
};

// Shared by the move, punch and shake tweens of the local position. The lambda keeps its own copy
// of the reference, as the caller's may be gone when the tween runs.
Getter<Vector3> LocalPositionOf(const TransformRef& target) {
  return [target] { return target->localPosition(); };
}
Setter<Vector3> SetLocalPositionOf(const TransformRef& target) {
  return [target](Vector3 v) { target->SetLocalPosition(v); };
}
Getter<Vector3> LocalScaleOf(const TransformRef& target) {
  return [target] { return target->localScale(); };
}
Setter<Vector3> SetLocalScaleOf(const TransformRef& target) {
  return [target](Vector3 v) { target->SetLocalScale(v); };
}

}  // namespace

// Works on position(), while LocalMove works on localPosition(); the two differ once the transform
// has a parent that is moved, turned or scaled.
std::shared_ptr<Tweener<Vector3>> Move(const TransformRef& target, Vector3 to, float duration, bool snapping) {
  auto tween = To<Vector3>([target] { return target->position(); }, [target](Vector3 v) { target->SetPosition(v); },
                           to, duration);
  // Snapping is set while the concrete tweener is at hand and before it is handed on, so no step
  // runs without it.
  tween->SetSnapping(snapping);
  return Aimed(std::move(tween), target);
}

std::shared_ptr<Tweener<Vector3>> LocalMove(const TransformRef& target, Vector3 to, float duration, bool snapping) {
  auto tween = To<Vector3>(LocalPositionOf(target), SetLocalPositionOf(target), to, duration);
  tween->SetSnapping(snapping);
  return Aimed(std::move(tween), target);
}

std::shared_ptr<Tweener<float>> LocalMoveX(const TransformRef& target, float to, float duration, bool snapping) {
  auto tween = To<float>([target] { return target->localPosition().x; },
                         [target](float x) {
                           // The whole position is read again at each step and only x replaced.
                           // That lets LocalMoveX and LocalMoveY run on one transform together,
                           // each keeping what the other wrote; a LocalMove beside them would
                           // overwrite both.
                           Vector3 p = target->localPosition();
                           p.x = x;
                           target->SetLocalPosition(p);
                         },
                         to, duration);
  tween->SetSnapping(snapping);
  return Aimed(std::move(tween), target);
}

std::shared_ptr<Tweener<float>> LocalMoveY(const TransformRef& target, float to, float duration, bool snapping) {
  auto tween = To<float>([target] { return target->localPosition().y; },
                         [target](float y) {
                           // As in LocalMoveX, x and z keep whatever they hold at this step, not
                           // what they held when the tween began.
                           Vector3 p = target->localPosition();
                           p.y = y;
                           target->SetLocalPosition(p);
                         },
                         to, duration);
  tween->SetSnapping(snapping);
  return Aimed(std::move(tween), target);
}

std::shared_ptr<Tweener<Vector3>> Scale(const TransformRef& target, Vector3 to, float duration) {
  return Aimed(To<Vector3>(LocalScaleOf(target), SetLocalScaleOf(target), to, duration), target);
}

// The number is the scale to reach on all three axes, not a factor: 2 aims at (2, 2, 2) whatever
// the current scale is.
std::shared_ptr<Tweener<Vector3>> Scale(const TransformRef& target, float to, float duration) {
  return Scale(target, Vector3(to, to, to), duration);
}

// The angles become a single quaternion before the tween is made, so whole turns are lost: an
// angle with a full turn added names the same orientation as without it.
std::shared_ptr<Tweener<Quaternion>> Rotate(const TransformRef& target, Vector3 toEuler, float duration) {
  return Aimed(To<Quaternion>([target] { return target->rotation(); },
                              [target](Quaternion q) { target->SetRotation(q); }, Quaternion::Euler(toEuler),
                              duration),
               target);
}

// Like Rotate, but both the value read and the target are relative to the parent.
std::shared_ptr<Tweener<Quaternion>> LocalRotate(const TransformRef& target, Vector3 toEuler, float duration) {
  return Aimed(To<Quaternion>([target] { return target->localRotation(); },
                              [target](Quaternion q) { target->SetLocalRotation(q); }, Quaternion::Euler(toEuler),
                              duration),
               target);
}

std::shared_ptr<Vibration> PunchPosition(const TransformRef& target, Vector3 punch, float duration, int vibrato,
                                         float elasticity, bool snapping) {
  // The vibration is applied to the local position, so a parent that moves meanwhile carries the
  // punch along.
  auto tween = Punch(LocalPositionOf(target), SetLocalPositionOf(target), punch, duration, vibrato, elasticity);
  tween->SetSnapping(snapping);
  return Aimed(std::move(tween), target);
}

std::shared_ptr<Vibration> PunchScale(const TransformRef& target, Vector3 punch, float duration, int vibrato,
                                      float elasticity) {
  return Aimed(Punch(LocalScaleOf(target), SetLocalScaleOf(target), punch, duration, vibrato, elasticity), target);
}

std::shared_ptr<Vibration> PunchRotation(const TransformRef& target, Vector3 punch, float duration, int vibrato,
                                         float elasticity) {
  // A fresh RotationOffset for each call gives every tween a base of its own. Two rotation
  // vibrations on one transform therefore do not add up: each writes its own base turned by its
  // own offset.
  RotationOffset rotation{target};
  return Aimed(Punch(rotation.Get(), rotation.Set(), punch, duration, vibrato, elasticity), target);
}

std::shared_ptr<Vibration> ShakePosition(const TransformRef& target, float duration, Vector3 strength, int vibrato,
                                         float randomness, bool snapping, bool fadeOut) {
  // Shake takes the duration before the strength, whereas Punch takes the vector before the
  // duration.
  auto tween = Shake(LocalPositionOf(target), SetLocalPositionOf(target), duration, strength, vibrato, randomness,
                     fadeOut);
  tween->SetSnapping(snapping);
  return Aimed(std::move(tween), target);
}

std::shared_ptr<Vibration> ShakeRotation(const TransformRef& target, float duration, Vector3 strength, int vibrato,
                                         float randomness, bool fadeOut) {
  // The strength is in Euler angles, one for each axis, since the shaken value is the offset and
  // not the quaternion.
  RotationOffset rotation{target};
  return Aimed(Shake(rotation.Get(), rotation.Set(), duration, strength, vibrato, randomness, fadeOut), target);
}

std::shared_ptr<Vibration> ShakeScale(const TransformRef& target, float duration, Vector3 strength, int vibrato,
                                      float randomness, bool fadeOut) {
  // Shakes around the scale read through the getter, not around (1, 1, 1), so a transform already
  // scaled keeps its size as the centre.
  return Aimed(Shake(LocalScaleOf(target), SetLocalScaleOf(target), duration, strength, vibrato, randomness, fadeOut),
               target);
}

}  // namespace runtime::tween
