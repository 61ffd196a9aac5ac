/*
 * Keeps keyframes sorted by time and evaluates the curve between them as cubic Hermite segments.
 * The binary searches in AddKey and Evaluate rely on that order, so every change of keys here
 * preserves it. AddKey and MoveKey refuse a time that is already taken, while SetKeys keeps
 * duplicates.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

// A strict order even with NaN times (they go last), as sorting and searching require.
bool TimeBefore(float a, float b) { return !std::isnan(a) && (std::isnan(b) || a < b); }

// Stable, so keys of equal time stay in the given order. Two keys at time 1 with values 5 and 9
// make a step: the segment before ends at 5 and the curve reads 9 from time 1 on.
void SortByTime(std::vector<Keyframe>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return TimeBefore(a.time, b.time); });
}

float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
  float dt = k1.time - k0.time;
  // Negated so that a NaN dt leaves here too, as well as zero, which would divide by zero below.
  if (!(dt > 0)) return k1.value;
  // An infinite tangent holds the value of k0 across the segment; in the formula, infinity times
  // zero would give NaN.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  float s = (time - k0.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  // Tangents are slopes per unit of time, so they are scaled by dt to match s, which runs from 0
  // to 1. With zero tangents, keys (0, 0) and (2, 10) at time 0.5 give s = 0.25 and a value of
  // 1.5625.
  float m0 = k0.outTangent * dt;
  float m1 = k1.inTangent * dt;
  return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * k1.value + (s3 - s2) * m1;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({Keyframe(timeStart, value, 0, 0), Keyframe(timeEnd, value, 0, 0)});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times leave no slope to compute, so a single key with valueStart remains and valueEnd is
  // dropped.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  return AnimationCurve({Keyframe(timeStart, valueStart, 0, 0), Keyframe(timeEnd, valueEnd, 0, 0)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  SortByTime(keys);
  keys_ = std::move(keys);
}

const Keyframe& AnimationCurve::operator[](int index) const {
  if (index < 0 || index >= Length()) throw support::lang::ArgumentOutOfRangeError("Index out of bounds.");
  return keys_[static_cast<std::size_t>(index)];
}

int AnimationCurve::AddKey(Keyframe key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return TimeBefore(k.time, t); });
  // lower_bound stops at the first key not before key.time, so this one comparison finds a
  // duplicate.
  if (at != keys_.end() && !TimeBefore(key.time, at->time)) return -1;  // same time (NaN included)
  at = keys_.insert(at, key);
  return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
  int index = AddKey(Keyframe(time, value));
  // A refused key (-1) and a key at either end leave here with no slope set; an inner key gets the
  // slope between its neighbours, 2 for (0, 0) and (4, 8).
  if (index <= 0 || index >= Length() - 1) return index;
  const Keyframe& before = keys_[static_cast<std::size_t>(index - 1)];
  const Keyframe& after = keys_[static_cast<std::size_t>(index + 1)];
  float slope = (after.value - before.value) / (after.time - before.time);
  Keyframe& added = keys_[static_cast<std::size_t>(index)];
  added.inTangent = slope;
  added.outTangent = slope;
  return index;
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
  if (index < 0 || index >= Length()) return -1;
  // Checked before the erase, so a refused move changes nothing. The key's own time is allowed.
  // The index can change: moving key 0 of times 0, 1, 2 to 1.5 returns 1.
  for (int i = 0; i < Length(); ++i)
    if (i != index && !TimeBefore(keys_[static_cast<std::size_t>(i)].time, key.time) &&
        !TimeBefore(key.time, keys_[static_cast<std::size_t>(i)].time))
      return -1;
  keys_.erase(keys_.begin() + index);
  return AddKey(key);
}

bool AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) return false;
  keys_.erase(keys_.begin() + index);
  return true;
}

// Keys with a NaN time sort last and take no part in evaluation.
float AnimationCurve::Evaluate(float time) const {
  auto last = std::find_if(keys_.begin(), keys_.end(), [](const Keyframe& k) { return std::isnan(k.time); });
  if (last == keys_.begin()) return keys_.empty() ? 0.0f : keys_.front().value;
  const Keyframe& first = keys_.front();
  const Keyframe& final = *(last - 1);
  if (last - keys_.begin() == 1) return first.value;
  const float length = final.time - first.time;
  if (std::isnan(time)) return first.value;
  if (time < first.time || time > final.time) {
    WrapMode mode = time < first.time ? preWrapMode_ : postWrapMode_;
    // For keys from 1 to 3, time 4.5 becomes 2.5 with Loop and 1.5 with PingPong. An infinite time
    // or zero length is not wrapped and gets an end value below.
    if (length > 0 && std::isfinite(time)) {
      if (mode == WrapMode::Loop) time = first.time + Mathf::Repeat(time - first.time, length);
      else if (mode == WrapMode::PingPong) time = first.time + Mathf::PingPong(time - first.time, length);
    }
    if (time < first.time) return first.value;
    if (time > final.time) return final.value;
  }
  // The first key later than time closes the segment.
  auto next = std::upper_bound(keys_.begin(), last, time, [](float t, const Keyframe& k) { return t < k.time; });
  // Reached when time equals the last key's time, as no key is later.
  if (next == last) return final.value;
  if (next == keys_.begin()) return first.value;
  return Hermite(*(next - 1), *next, time);
}

}  // namespace engine
