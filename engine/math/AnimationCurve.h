#pragma once
// A keyframed float curve evaluated with cubic Hermite segments.

#include <cstddef>
#include <vector>

#include "engine/math/Keyframe.h"
#include "engine/math/WrapMode.h"

namespace engine {

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are kept sorted by time (stable for equal times).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // One flat segment holding value.
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  // A straight line; a single key when both times are equal.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat at both ends; a single key when both times are equal.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // 0 without keys; the only key's value with one. Outside the keys the wrap modes apply: loop and
  // ping-pong repeat the key range, everything else holds the end value.
  float Evaluate(float time) const;

  // The new key's index, or -1 when a key already sits at that time.
  int AddKey(Keyframe key);
  // The new key gets the slope between its neighbours (flat at either end of the curve).
  int AddKey(float time, float value);
  // Replaces key index and re-sorts; the key's new index, or -1 when the index is out of range or
  // another key sits at the new time.
  int MoveKey(int index, Keyframe key);
  // False for an index out of range.
  bool RemoveKey(int index);
  void ClearKeys() { keys_.clear(); }

  const std::vector<Keyframe>& Keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  int Length() const { return static_cast<int>(keys_.size()); }
  // Raises ArgumentOutOfRangeError for an index out of range.
  const Keyframe& operator[](int index) const;

  WrapMode PreWrapMode() const { return preWrapMode_; }
  WrapMode PostWrapMode() const { return postWrapMode_; }
  void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
  void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

 private:
  std::vector<Keyframe> keys_;
  WrapMode preWrapMode_ = WrapMode::ClampForever;
  WrapMode postWrapMode_ = WrapMode::ClampForever;
};

}  // namespace engine
