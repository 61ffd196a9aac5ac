/*
 * Checks the overlap and raycast functions on spheres, capsules and boxes, using tables whose
 * names appear in failure messages. Overlap cases mostly come in near pairs, one just within reach
 * and one just outside, and each is run with its arguments in both orders. Ray cases give the
 * expected distance and surface normal along with the hit result. Distances are chosen so that
 * they can be worked out by hand from radii and half sizes.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsGeometry.h"
#include "tests/fixtures/MathPrinters.h"

namespace {

using engine::ColliderShape;
using engine::Quaternion;
using engine::Vector3;

struct OverlapCase {
  std::string name;
  ColliderShape a;
  ColliderShape b;
  bool overlaps;
};

// About the up axis, so a turned box shows an edge instead of a face along x and z.
const Quaternion kTurn45 = Quaternion::AngleAxis(45, Vector3::Up());

TEST(PhysicsGeometry, OverlapsOfEveryShapePair) {
  // Boxes take half sizes, and touching counts as overlapping. A sphere at (1.5, 1.5) is 0.5 past
  // the box corner on two axes, a distance of 0.707, within its radius of 0.8; at 1.6 the distance
  // is 0.849 and it misses. A capsule is measured from its inner segment: the sphere at x = 1.4 is
  // within 0.5 + 1, but the one at y = 2.6 is 1.6 from the segment's end. The turned box reaches
  // 1.414, so a box starting at 1.3 overlaps it.
  const std::vector<OverlapCase> cases = {
      {"spheres touching", ColliderShape::Sphere({0, 0, 0}, 1), ColliderShape::Sphere({2, 0, 0}, 1), true},
      {"spheres apart", ColliderShape::Sphere({0, 0, 0}, 1), ColliderShape::Sphere({2.01f, 0, 0}, 1), false},
      {"sphere beside a capsule's body", ColliderShape::Sphere({1.4f, 0.5f, 0}, 0.5f),
       ColliderShape::Capsule({0, -1, 0}, {0, 1, 0}, 1), true},
      {"sphere beyond a capsule's end", ColliderShape::Sphere({0, 2.6f, 0}, 0.5f),
       ColliderShape::Capsule({0, -1, 0}, {0, 1, 0}, 1), false},
      {"sphere by a long capsule's far end", ColliderShape::Sphere({10.9f, 0, 0}, 0.5f),
       ColliderShape::Capsule({-10, 0, 0}, {10, 0, 0}, 0.5f), true},
      {"crossing capsules", ColliderShape::Capsule({-3, 0, 0}, {3, 0, 0}, 0.2f),
       ColliderShape::Capsule({0, 0.3f, -3}, {0, 0.3f, 3}, 0.2f), true},
      {"parallel capsules apart", ColliderShape::Capsule({-3, 0, 0}, {3, 0, 0}, 0.2f),
       ColliderShape::Capsule({-3, 0.5f, 0}, {3, 0.5f, 0}, 0.2f), false},
      {"sphere near a box corner", ColliderShape::Sphere({1.5f, 1.5f, 0}, 0.8f),
       ColliderShape::Box({0, 0, 0}, {1, 1, 1}, Quaternion::Identity()), true},
      {"sphere off a box corner", ColliderShape::Sphere({1.6f, 1.6f, 0}, 0.8f),
       ColliderShape::Box({0, 0, 0}, {1, 1, 1}, Quaternion::Identity()), false},
      // Turned 45 degrees, the box reaches sqrt(2) along x.
      {"sphere by a turned box's edge", ColliderShape::Sphere({1.8f, 0, 0}, 0.5f),
       ColliderShape::Box({0, 0, 0}, {1, 1, 1}, kTurn45), true},
      {"capsule through a box", ColliderShape::Capsule({-5, 0, 0}, {5, 0, 0}, 0.1f),
       ColliderShape::Box({0, 0, 0}, {1, 1, 1}, Quaternion::Identity()), true},
      {"capsule passing over a box", ColliderShape::Capsule({-5, 1.5f, 0}, {5, 1.5f, 0}, 0.4f),
       ColliderShape::Box({0, 0, 0}, {1, 1, 1}, Quaternion::Identity()), false},
      {"boxes side by side", ColliderShape::Box({0, 0, 0}, {1, 1, 1}, Quaternion::Identity()),
       ColliderShape::Box({2, 0, 0}, {1, 1, 1}, Quaternion::Identity()), true},
      // Only the edge-cross axes separate these: face axes overlap.
      {"turned boxes apart on an edge axis", ColliderShape::Box({0, 0, 0}, {1, 1, 1}, kTurn45),
       ColliderShape::Box({2.2f, 0, 2.2f}, {1, 1, 1}, Quaternion::AngleAxis(45, Vector3::Right())), false},
      {"turned box reaching a box", ColliderShape::Box({0, 0, 0}, {1, 1, 1}, kTurn45),
       ColliderShape::Box({2.3f, 0, 0}, {1, 1, 1}, Quaternion::Identity()), true},
  };
  for (const OverlapCase& c : cases) {
    EXPECT_EQ(engine::physics::Overlaps(c.a, c.b), c.overlaps) << c.name;
    // The answer must not depend on which shape comes first, even where the pair is of two
    // different kinds.
    EXPECT_EQ(engine::physics::Overlaps(c.b, c.a), c.overlaps) << c.name << " (swapped)";
  }
}

// distance and normal are read only for rows where hits is true; the other rows fill them with
// zeros.
struct RayCase {
  std::string name;
  ColliderShape shape;
  Vector3 origin;
  Vector3 direction;
  float maxDistance;
  bool hits;
  float distance;
  Vector3 normal;
};

TEST(PhysicsGeometry, RaysAgainstEveryShape) {
  // Centred at z = 5 with half size 1, so a ray from the origin along +z meets its near face at 4.
  const ColliderShape box = ColliderShape::Box({0, 0, 5}, {1, 1, 1}, Quaternion::Identity());
  // A ray that starts inside a sphere or box reports no hit, unlike Bounds::IntersectRay, which
  // returns a negative distance. The directions are unit length, so distances are in world units.
  // For the turned box, the near corner is at 5 - 1.414 = 3.586, and its 45 degree face recedes by
  // as much as the ray moves aside, so an offset of 0.2 gives 3.786.
  const std::vector<RayCase> cases = {
      {"sphere ahead", ColliderShape::Sphere({0, 0, 5}, 1), {0, 0, 0}, {0, 0, 1}, 100, true, 4, {0, 0, -1}},
      {"sphere too far", ColliderShape::Sphere({0, 0, 5}, 1), {0, 0, 0}, {0, 0, 1}, 3.9f, false, 0, {}},
      {"sphere behind", ColliderShape::Sphere({0, 0, -5}, 1), {0, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
      {"sphere aside, endless ray", ColliderShape::Sphere({5, 0, 5}, 1), {0, 0, 0}, {0, 0, 1},
       std::numeric_limits<float>::infinity(), false, 0, {}},
      {"from inside a sphere", ColliderShape::Sphere({0, 0, 0}, 1), {0, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
      {"capsule body", ColliderShape::Capsule({0, -2, 5}, {0, 2, 5}, 1), {0, 1.5f, 0}, {0, 0, 1}, 100, true, 4,
       {0, 0, -1}},
      {"capsule end cap", ColliderShape::Capsule({0, 0, 5}, {0, 0, 8}, 1), {0, 0, 0}, {0, 0, 1}, 100, true, 4,
       {0, 0, -1}},
      {"box face", box, {0, 0, 0}, {0, 0, 1}, 100, true, 4, {0, 0, -1}},
      {"box side face", box, {-5, 0, 5}, {1, 0, 0}, 100, true, 4, {-1, 0, 0}},
      {"past the box", box, {0, 1.5f, 0}, {0, 0, 1}, 100, false, 0, {}},
      {"from inside the box", box, {0, 0, 5}, {0, 0, 1}, 100, false, 0, {}},
      // The near corner of the turned box points at the origin; right of it lies the face turned from +x.
      {"turned box face", ColliderShape::Box({0, 0, 5}, {1, 1, 1}, kTurn45), {0.2f, 0, 0}, {0, 0, 1}, 100, true,
       5.2f - 1.41421356f, Vector3(0.70710678f, 0, -0.70710678f)},
  };
  for (const RayCase& c : cases) {
    engine::physics::ShapeHit hit;
    // A wrong hit result ends the test at once, since the distance and normal checks below would
    // then have nothing meaningful to compare.
    ASSERT_EQ(engine::physics::Raycast(c.shape, c.origin, c.direction, c.maxDistance, hit), c.hits) << c.name;
    if (!c.hits) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
    // The length of the difference allows for rounding in the turned normal; vector equality would
    // be about ten times stricter.
    EXPECT_LT((hit.normal - c.normal).Magnitude(), 1e-4f) << c.name << " normal";
  }
}

}  // namespace
