#pragma once
// One key of an AnimationCurve: a value at a time with the slopes on either side.

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  // Slopes (value per time unit) arriving at and leaving the key; an infinite one holds the value
  // of the earlier key up to the later one (a step).
  float inTangent = 0;
  float outTangent = 0;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
  constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

  constexpr bool operator==(const Keyframe&) const = default;
};

}  // namespace engine
