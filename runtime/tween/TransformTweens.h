#pragma once
// Tweens of a transform's position, scale and rotation. Each is aimed at the transform (see
// RefTarget.h): Kill(transform) finds it, and once the transform is destroyed it stops without
// touching it. Positions, scales and rotations are local unless the name says world. Rotations
// take Euler angles in degrees and turn the shortest way; punches and shakes of a rotation add
// their Euler offset to the rotation the tween started from, and end exactly on it.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "runtime/tween/Tweener.h"
#include "runtime/tween/Vibration.h"

namespace runtime::tween {

using TransformRef = engine::Ref<engine::Transform>;

// World position.
std::shared_ptr<Tweener<engine::Vector3>> Move(const TransformRef& target, engine::Vector3 to, float duration,
                                               bool snapping = false);
std::shared_ptr<Tweener<engine::Vector3>> LocalMove(const TransformRef& target, engine::Vector3 to, float duration,
                                                    bool snapping = false);
std::shared_ptr<Tweener<float>> LocalMoveX(const TransformRef& target, float to, float duration, bool snapping = false);
std::shared_ptr<Tweener<float>> LocalMoveY(const TransformRef& target, float to, float duration, bool snapping = false);
std::shared_ptr<Tweener<engine::Vector3>> Scale(const TransformRef& target, engine::Vector3 to, float duration);
std::shared_ptr<Tweener<engine::Vector3>> Scale(const TransformRef& target, float to, float duration);
// World rotation.
std::shared_ptr<Tweener<engine::Quaternion>> Rotate(const TransformRef& target, engine::Vector3 toEuler,
                                                    float duration);
std::shared_ptr<Tweener<engine::Quaternion>> LocalRotate(const TransformRef& target, engine::Vector3 toEuler,
                                                         float duration);

std::shared_ptr<Vibration> PunchPosition(const TransformRef& target, engine::Vector3 punch, float duration,
                                         int vibrato = 10, float elasticity = 1, bool snapping = false);
std::shared_ptr<Vibration> PunchScale(const TransformRef& target, engine::Vector3 punch, float duration,
                                      int vibrato = 10, float elasticity = 1);
std::shared_ptr<Vibration> PunchRotation(const TransformRef& target, engine::Vector3 punch, float duration,
                                         int vibrato = 10, float elasticity = 1);

std::shared_ptr<Vibration> ShakePosition(const TransformRef& target, float duration, engine::Vector3 strength,
                                         int vibrato = 10, float randomness = 90, bool snapping = false,
                                         bool fadeOut = true);
std::shared_ptr<Vibration> ShakeRotation(const TransformRef& target, float duration, engine::Vector3 strength,
                                         int vibrato = 10, float randomness = 90, bool fadeOut = true);
std::shared_ptr<Vibration> ShakeScale(const TransformRef& target, float duration, engine::Vector3 strength,
                                      int vibrato = 10, float randomness = 90, bool fadeOut = true);

}  // namespace runtime::tween
