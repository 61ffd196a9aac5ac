/*
 * Checks rectangles, boxes, rays and spheres at their borders, where the shapes follow different
 * rules. Rect, box and sphere containment includes the edge, and boxes or spheres that touch count
 * as intersecting, but rectangles that only touch do not overlap. Rectangles of negative size need
 * an explicit flag before they match anything here. Ray tests check both the hit result and the
 * distance written to the output argument.
 */
#include <gtest/gtest.h>

#include "engine/math/BoundingSphere.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "tests/fixtures/MathPrinters.h"

namespace {

using engine::BoundingSphere;
using engine::Bounds;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(MathShapes, RectContainsItsEdges) {
  const Rect r(1, 2, 3, 4);
  struct Case {
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {{{1, 2}, true},  {{4, 6}, true},   {{4, 2}, true},        {{2.5f, 4}, true},
                        {{0.99f, 3}, false}, {{4.01f, 3}, false}, {{2, 6.01f}, false}, {{2, 1.99f}, false}};
  for (const auto& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
  // This covers the same area as r, measured from the opposite corner. Without the flag, a point
  // would need x of at least 4 and below 1, so nothing matches.
  const Rect inverted(4, 6, -3, -4);
  EXPECT_FALSE(inverted.Contains(Vector2(2, 3)));
  EXPECT_TRUE(inverted.Contains(Vector3(2, 3, 0), true));
  EXPECT_TRUE(inverted.Contains(Vector3(1, 2, 0), true));
}

TEST(MathShapes, RectEdgesAndOverlap) {
  Rect r = Rect::MinMaxRect(0, 0, 10, 5);
  EXPECT_EQ(r, Rect(0, 0, 10, 5));
  EXPECT_EQ(r.Center(), Vector2(5, 2.5f));
  // Moving the left edge keeps the right edge at 10 and shrinks the width to 8, while SetCenter
  // below moves the rectangle and keeps its size.
  r.SetXMin(2);
  EXPECT_EQ(r.XMax(), 10.0f);
  EXPECT_EQ(r.width, 8.0f);
  r.SetCenter({0, 0});
  EXPECT_EQ(r, Rect(-4, -2.5f, 8, 5));
  EXPECT_TRUE(Rect(0, 0, 2, 2).Overlaps(Rect(1, 1, 2, 2)));
  EXPECT_FALSE(Rect(0, 0, 2, 2).Overlaps(Rect(2, 0, 2, 2)));  // touching only
  EXPECT_FALSE(Rect(0, 0, 2, 2).Overlaps(Rect(3, 3, -2, -2)));
  EXPECT_TRUE(Rect(0, 0, 2, 2).Overlaps(Rect(3, 3, -2, -2), true));
}

TEST(MathShapes, BoundsContainEncapsulateAndIntersect) {
  // The constructor takes the full size, while extents holds half of it.
  Bounds b(Vector3(0, 0, 0), Vector3(2, 4, 6));
  EXPECT_EQ(b.extents, Vector3(1, 2, 3));
  EXPECT_EQ(b.Min(), Vector3(-1, -2, -3));
  EXPECT_TRUE(b.Contains({1, 2, 3}));  // a corner
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
  b.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(b.Min(), Vector3(-1, -2, -3));
  EXPECT_EQ(b.Max(), Vector3(3, 2, 3));
  b.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(2, 2, 2)));
  EXPECT_EQ(b.Max(), Vector3(3, 11, 3));
  // The amount is added to the whole size, not to each side: (4, 13, 6) becomes (6, 15, 8).
  b.Expand(2);
  EXPECT_EQ(b.Size(), Vector3(6, 15, 8));
  const Bounds unit(Vector3::Zero(), Vector3::One());
  EXPECT_TRUE(unit.Intersects(Bounds(Vector3(1, 0, 0), Vector3::One())));  // faces touch
  EXPECT_FALSE(unit.Intersects(Bounds(Vector3(1.01f, 0, 0), Vector3::One())));
  EXPECT_EQ(unit.ClosestPoint({2, 0.25f, -3}), Vector3(0.5f, 0.25f, -0.5f));
  // The nearest face is at x = 0.5, so the gap is 2 and its square 4. A point inside gives 0.
  EXPECT_EQ(unit.SqrDistance({2.5f, 0, 0}), 4.0f);
  EXPECT_EQ(unit.SqrDistance({0.25f, 0, 0}), 0.0f);
}

TEST(MathShapes, RayNormalisesAndHitsBounds) {
  const Ray ray({0, 0, -5}, {0, 0, 10});
  EXPECT_EQ(ray.Direction(), Vector3::Forward());
  EXPECT_EQ(ray.GetPoint(2), Vector3(0, 0, -3));
  const Bounds box(Vector3::Zero(), Vector3(2, 2, 2));
  float distance = 0;
  ASSERT_TRUE(box.IntersectRay(ray, distance));
  EXPECT_EQ(distance, 4.0f);
  // A hit from inside is still reported as true, so a caller must expect negative distances.
  ASSERT_TRUE(box.IntersectRay(Ray(Vector3::Zero(), Vector3::Up()), distance));
  EXPECT_EQ(distance, -1.0f);  // from inside: back to the entry face
  EXPECT_FALSE(box.IntersectRay(Ray({0, 0, -5}, {0, 0, -1})));
  EXPECT_FALSE(box.IntersectRay(Ray({2, 0, -5}, {0, 0, 1})));  // parallel, outside the slab
  EXPECT_TRUE(box.IntersectRay(Ray({1, 0, -5}, {0, 0, 1})));   // grazing a face
  // A ray without a direction hits nothing, even though its origin is in line with the box.
  EXPECT_FALSE(box.IntersectRay(Ray({0, 0, -5}, Vector3::Zero())));
  Ray moved;
  moved.SetDirection({3, 0, 4});
  EXPECT_EQ(moved.Direction(), Vector3(0.6f, 0, 0.8f));
}

TEST(MathShapes, BoundingSphereIncludesItsSurface) {
  const float r = 2.0f;
  // The radius and the test point use the same expression, so they round alike and the point lies
  // exactly on the surface.
  const BoundingSphere sphere(Vector3::Zero(), r * 1.3f);
  EXPECT_TRUE(sphere.Contains({r * 1.3f, 0, 0}));
  EXPECT_FALSE(sphere.Contains({0, 0, 2.61f}));
  EXPECT_TRUE(sphere.Intersects(BoundingSphere({5.2f, 0, 0}, 2.6f)));
  EXPECT_EQ(BoundingSphere(engine::Vector4(1, 2, 3, 4)).radius, 4.0f);
}

}  // namespace
