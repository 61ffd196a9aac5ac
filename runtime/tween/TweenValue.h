#pragma once
// What a tweener needs of each value type: interpolation, the change between two values, adding a
// change (relative tweens, incremental loops), scaling it, a distance (speed-based durations) and
// snapping to whole numbers. Rotations interpolate on the sphere and compose changes by product.

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace runtime::tween {

template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static float Change(float from, float to) { return to - from; }
  static float Add(float value, float change) { return value + change; }
  static float Times(float change, float k) { return change * k; }
  static float Distance(float a, float b) { return std::fabs(b - a); }
  static float Snap(float v) { return engine::Mathf::Round(v); }
};

template <class V>
struct VectorTweenValue {
  static V Lerp(V a, V b, float t) { return V::LerpUnclamped(a, b, t); }
  static V Change(V from, V to) { return to - from; }
  static V Add(V value, V change) { return value + change; }
  static V Times(V change, float k) { return change * k; }
  static float Distance(V a, V b) { return V::Distance(a, b); }
};

template <>
struct TweenValue<engine::Vector2> : VectorTweenValue<engine::Vector2> {
  static engine::Vector2 Snap(engine::Vector2 v) { return {engine::Mathf::Round(v.x), engine::Mathf::Round(v.y)}; }
};

template <>
struct TweenValue<engine::Vector3> : VectorTweenValue<engine::Vector3> {
  static engine::Vector3 Snap(engine::Vector3 v) {
    return {engine::Mathf::Round(v.x), engine::Mathf::Round(v.y), engine::Mathf::Round(v.z)};
  }
};

template <>
struct TweenValue<engine::Vector4> : VectorTweenValue<engine::Vector4> {
  static engine::Vector4 Snap(engine::Vector4 v) {
    return {engine::Mathf::Round(v.x), engine::Mathf::Round(v.y), engine::Mathf::Round(v.z),
            engine::Mathf::Round(v.w)};
  }
};

template <>
struct TweenValue<engine::Color> {
  static engine::Color Lerp(engine::Color a, engine::Color b, float t) { return engine::Color::LerpUnclamped(a, b, t); }
  static engine::Color Change(engine::Color from, engine::Color to) { return to - from; }
  static engine::Color Add(engine::Color value, engine::Color change) { return value + change; }
  static engine::Color Times(engine::Color change, float k) { return change * k; }
  static float Distance(engine::Color a, engine::Color b) {
    return engine::Vector4::Distance(static_cast<engine::Vector4>(a), static_cast<engine::Vector4>(b));
  }
  // Colours have no whole-number grid.
  static engine::Color Snap(engine::Color c) { return c; }
};

template <>
struct TweenValue<engine::Quaternion> {
  using Q = engine::Quaternion;
  static Q Lerp(Q a, Q b, float t) { return Q::SlerpUnclamped(a, b, t); }
  // The rotation that turns `from` into `to`, applied on the local side.
  static Q Change(Q from, Q to) { return Q::Inverse(from) * to; }
  static Q Add(Q value, Q change) { return value * change; }
  static Q Times(Q change, float k) {
    float angle = 0;
    engine::Vector3 axis;
    change.ToAngleAxis(angle, axis);
    return Q::AngleAxis(angle * k, axis);
  }
  // Degrees, so a speed-based rotation runs at degrees per second.
  static float Distance(Q a, Q b) { return Q::Angle(a, b); }
  static Q Snap(Q q) { return q; }
};

}  // namespace runtime::tween
