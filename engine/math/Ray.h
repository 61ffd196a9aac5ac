#pragma once
// A half-line from an origin along a unit direction.

#include "engine/math/Vector3.h"

namespace engine {

class Ray {
 public:
  constexpr Ray() = default;
  // The direction is normalised (a zero direction stays zero).
  Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.Normalized()) {}

  Vector3 Origin() const { return origin_; }
  Vector3 Direction() const { return direction_; }
  void SetOrigin(Vector3 origin) { origin_ = origin; }
  void SetDirection(Vector3 direction) { direction_ = direction.Normalized(); }

  Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

 private:
  Vector3 origin_;
  Vector3 direction_;
};

}  // namespace engine
