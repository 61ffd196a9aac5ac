#pragma once
// A collider's volume in world space: a sphere, a capsule (a segment swept by a radius) or an
// oriented box. The physics queries work on these only.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct ColliderShape {
  enum class Kind { Sphere, Capsule, Box };

  Kind kind = Kind::Sphere;
  Vector3 center;                              // sphere and box centre
  float radius = 0;                            // sphere and capsule
  Vector3 segmentStart;                        // capsule axis ends (equal for a ball-like capsule)
  Vector3 segmentEnd;
  Quaternion rotation = Quaternion::Identity();  // box
  Vector3 halfExtents;                         // box, in its own axes

  static ColliderShape Sphere(Vector3 center, float radius);
  static ColliderShape Capsule(Vector3 start, Vector3 end, float radius);
  static ColliderShape Box(Vector3 center, Vector3 halfExtents, Quaternion rotation);

  // A point that stands for the shape (the centre, or the middle of the capsule's axis).
  Vector3 Middle() const;
  // The radius of a ball about Middle() that holds the whole shape.
  float BoundingRadius() const;
};

}  // namespace engine
