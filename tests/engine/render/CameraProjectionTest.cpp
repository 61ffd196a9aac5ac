/*
 * Checks a camera's conversions between world, viewport and screen, its matrices, its rays and its
 * pixel size against values worked out by hand. The fixture fixes the screen at 1000 x 500 and
 * makes cameras with round numbers: half height 5 when orthographic, equal to the depth in
 * perspective. Points carry their depth along the view direction in z. Later tests change the
 * viewport rect, target texture, aspect and screen size on an existing camera and expect the next
 * call to follow.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Camera;
using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Screen;
using engine::Vector3;

// Compares by component, so a failure names the axis that is off and prints the whole vector.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x of " << testing::PrintToString(actual);
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y of " << testing::PrintToString(actual);
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z of " << testing::PrintToString(actual);
}

// A 1000 x 500 screen, so the camera's aspect is 2.
class CameraProjectionTest : public ::testing::Test {
 protected:
  // The size is set through a static call, so it is set again before each test; one of them
  // changes it to 500 x 500.
  void SetUp() override { Screen::SetSize(1000, 500); }

  Ref<Camera> MakeCamera(bool orthographic, Vector3 position = Vector3::Zero(),
                         Quaternion rotation = Quaternion::Identity()) {
    auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographic = orthographic;
    camera->fieldOfView = 90;  // half height = depth
    camera->orthographicSize = 5;
    camera->transform()->SetPosition(position);
    camera->transform()->SetRotation(rotation);
    return camera;
  }

  vostre::test::TestWorld t;
};

TEST_F(CameraProjectionTest, WorldToScreenMatchesHandComputedPoints) {
  struct Case {
    bool orthographic;
    Vector3 cameraPosition;
    float yawDegrees;
    Vector3 world;
    Vector3 screen;
  };
  // Orthographic: half height 5, half width 10. Perspective at 90 degrees: half height = depth,
  // half width = 2 x depth. Screen x = 500 + 500 * x / halfWidth, y = 250 + 250 * y / halfHeight.
  const Case cases[] = {
      {true, {0, 0, 0}, 0, {0, 0, 10}, {500, 250, 10}},
      {true, {0, 0, 0}, 0, {10, 5, 3}, {1000, 500, 3}},
      {true, {0, 0, 0}, 0, {-5, -2.5f, 1}, {250, 125, 1}},
      {true, {1, 2, -10}, 0, {1, 2, 0}, {500, 250, 10}},
      {true, {0, 0, 0}, 90, {10, 0, -5}, {750, 250, 10}},  // forward is +x, right is -z
      {true, {0, 0, 0}, 0, {0, 0, -4}, {500, 250, -4}},    // behind the camera
      {false, {0, 0, 0}, 0, {0, 0, 10}, {500, 250, 10}},
      {false, {0, 0, 0}, 0, {10, 5, 10}, {750, 375, 10}},
      {false, {0, 0, 0}, 0, {20, 10, 10}, {1000, 500, 10}},
      {false, {0, 0, 0}, 0, {-4, -2, 4}, {250, 125, 4}},
      {false, {0, 0, -10}, 0, {20, 10, 10}, {750, 375, 20}},
      {false, {0, 0, 0}, 90, {10, 0, -10}, {750, 250, 10}},
      {false, {0, 0, 0}, 0, {10, 5, -10}, {250, 125, -10}},  // behind: mirrored
      {false, {0, 0, 0}, 0, {3, 3, 0}, {500, 250, 0}},       // in the camera's plane
  };
  // In the case {10, 5, 10} in perspective, the half height is 10 and the half width 20, so x =
  // 500 + 500 * 10 / 20 = 750 and y = 250 + 250 * 5 / 10 = 375.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.orthographic ? "orthographic " : "perspective ")
                                    << testing::PrintToString(c.world) << " yaw " << c.yawDegrees);
    auto camera = MakeCamera(c.orthographic, c.cameraPosition, Quaternion::Euler(0, c.yawDegrees, 0));
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    // Viewport coordinates are the screen's divided by its size, with the depth left alone.
    ExpectNear(camera->WorldToViewportPoint(c.world), {c.screen.x / 1000, c.screen.y / 500, c.screen.z}, 1e-5f);
    // The way back is tried only for points in front. In the perspective camera's own plane,
    // different world points share one screen point, so it could not be undone.
    if (c.screen.z > 0) ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
  }
}

// The chosen values need no rounding, so exact equality is asked. From the camera at (2, 3), pixel
// (250, 375) lies 5 to the left and 2.5 up, which is (-3, 5.5).
TEST_F(CameraProjectionTest, OrthographicValuesAreExactInFloat) {
  auto camera = MakeCamera(true, {2, 3, 0});
  EXPECT_EQ(camera->WorldToScreenPoint({12, 8, 7}), Vector3(1000, 500, 7));
  EXPECT_EQ(camera->ScreenToWorldPoint({0, 0, 7}), Vector3(-8, -2, 7));
  EXPECT_EQ(camera->ScreenToWorldPoint({250, 375, 1.5f}), Vector3(-3, 5.5f, 1.5f));
}

// A tilt about all three axes and an offset position would expose a wrong rotation order or a
// missed translation that the axis-aligned cases could hide.
TEST_F(CameraProjectionTest, ScreenWorldRoundTripsInBothProjections) {
  const Quaternion tilted = Quaternion::Euler(30, -45, 10);
  for (bool orthographic : {true, false}) {
    auto camera = MakeCamera(orthographic, {3, -2, 7}, tilted);
    camera->fieldOfView = 60;
    for (Vector3 screen : {Vector3(0, 0, 1), Vector3(1000, 500, 50), Vector3(123.5f, 321.25f, 12), Vector3(999, 1, 0.5f)}) {
      SCOPED_TRACE(testing::PrintToString(screen));
      const Vector3 world = camera->ScreenToWorldPoint(screen);
      // The tolerance here is in pixels, and wider than the one for world units below.
      ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-3f);
      ExpectNear(camera->ViewportToWorldPoint(camera->ScreenToViewportPoint(screen)), world, 1e-4f);
    }
  }
}

// Takes the same points through the matrices and through the conversion methods, so that the two
// cannot drift apart.
TEST_F(CameraProjectionTest, TheMatricesAgreeWithTheConversions) {
  for (bool orthographic : {true, false}) {
    auto camera = MakeCamera(orthographic, {1, 2, 3}, Quaternion::Euler(10, 20, 0));
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 100;
    for (Vector3 world : {Vector3(2, 3, 13), Vector3(-4, 1, 20), Vector3(1, 2, 60)}) {
      SCOPED_TRACE(testing::PrintToString(world));
      const Vector3 eye = camera->worldToCameraMatrix().MultiplyPoint3x4(world);
      const Vector3 viewport = camera->WorldToViewportPoint(world);
      EXPECT_NEAR(-eye.z, viewport.z, 1e-4f);  // the view space looks down -z
      // Normalised coordinates run from -1 to 1 and viewport coordinates from 0 to 1, hence the
      // half scale and half shift: 0.5 becomes 0.75.
      const Vector3 ndc = camera->projectionMatrix().MultiplyPoint(eye);
      EXPECT_NEAR(ndc.x * 0.5f + 0.5f, viewport.x, 1e-5f);
      EXPECT_NEAR(ndc.y * 0.5f + 0.5f, viewport.y, 1e-5f);
      ExpectNear(camera->cameraToWorldMatrix().MultiplyPoint3x4(eye), world, 1e-4f);
    }
    // Clip z runs from -1 at the near plane to 1 at the far plane.
    const auto nearPoint = camera->ViewportToWorldPoint({0.5f, 0.5f, 0.5f});
    // The depth equals the far plane set above, as 0.5 does the near plane in the line before.
    const auto farPoint = camera->ViewportToWorldPoint({0.5f, 0.5f, 100});
    // A const reference works whether the matrix is returned by value or by reference, as binding
    // a temporary extends its life to the end of the scope.
    const auto& view = camera->worldToCameraMatrix();
    EXPECT_NEAR(camera->projectionMatrix().MultiplyPoint(view.MultiplyPoint3x4(nearPoint)).z, -1, 1e-4f);
    EXPECT_NEAR(camera->projectionMatrix().MultiplyPoint(view.MultiplyPoint3x4(farPoint)).z, 1, 1e-4f);
  }
}

TEST_F(CameraProjectionTest, RaysStartOnTheNearPlane) {
  auto perspective = MakeCamera(false);
  // The z of 99 has no effect: the ray still starts at the near plane, 0.3 ahead.
  engine::Ray centre = perspective->ScreenPointToRay({500, 250, 99});
  ExpectNear(centre.Origin(), {0, 0, 0.3f}, 1e-6f);
  ExpectNear(centre.Direction(), {0, 0, 1}, 1e-6f);
  engine::Ray corner = perspective->ScreenPointToRay({1000, 500, 0});
  const float root6 = std::sqrt(6.0f);
  // At depth 0.3 the half height is 0.3 and the half width 0.6. The direction is (2, 1, 1) divided
  // by its length, the root of 6.
  ExpectNear(corner.Origin(), {0.6f, 0.3f, 0.3f}, 1e-5f);
  ExpectNear(corner.Direction(), {2 / root6, 1 / root6, 1 / root6}, 1e-5f);
  // With the near plane at 0 the ray's origin falls on the camera itself, so the direction cannot
  // be taken from the offset between the two.
  perspective->nearClipPlane = 0;  // still a direction
  ExpectNear(perspective->ScreenPointToRay({1000, 500, 0}).Direction(), {2 / root6, 1 / root6, 1 / root6}, 1e-5f);

  auto orthographic = MakeCamera(true, {0, 0, 0}, Quaternion::Euler(0, 90, 0));
  // Turned by 90 degrees, the camera looks along +x and its right is -z. The top right corner is
  // therefore 0.3 ahead in x, 5 up and at z = -10, and the ray runs parallel to the view.
  engine::Ray side = orthographic->ViewportPointToRay({1, 1, 0});
  ExpectNear(side.Origin(), {0.3f, 5, -10}, 1e-5f);
  ExpectNear(side.Direction(), {1, 0, 0}, 1e-6f);
}

TEST_F(CameraProjectionTest, PixelSizeFollowsTheViewportRectAndTheTarget) {
  auto camera = MakeCamera(true);
  EXPECT_EQ(camera->pixelWidth(), 1000);
  EXPECT_EQ(camera->pixelHeight(), 500);
  EXPECT_EQ(camera->aspect(), 2);

  camera->rect = engine::Rect(0.5f, 0, 0.5f, 1);  // the right half
  EXPECT_EQ(camera->pixelRect(), engine::Rect(500, 0, 500, 500));
  EXPECT_EQ(camera->aspect(), 1);
  // Screen points count from the whole target's corner, not the rect's: the middle of the right
  // half is 500 + 250 = 750.
  EXPECT_EQ(camera->WorldToScreenPoint({0, 0, 1}), Vector3(750, 250, 1));
  EXPECT_EQ(camera->ScreenToViewportPoint({500, 500, 2}), Vector3(0, 1, 2));

  // Along x, -1 to 2 is cut to 0 to 1; along y, 0.5 to 9.5 is cut to 0.5 to 1, which leaves the
  // upper 250 pixels.
  camera->rect = engine::Rect(-1, 0.5f, 3, 9);  // clamped to the target
  EXPECT_EQ(camera->pixelRect(), engine::Rect(0, 250, 1000, 250));

  camera->rect = engine::Rect(0, 0, 1, 1);
  camera->targetTexture = engine::RenderTexture::Create(256, 128);
  EXPECT_EQ(camera->pixelWidth(), 256);
  EXPECT_EQ(camera->pixelHeight(), 128);
  // 256 x 128 keeps the aspect of 2, so (10, 5) is still the top right corner, now in the
  // texture's pixels.
  EXPECT_EQ(camera->WorldToScreenPoint({10, 5, 1}), Vector3(256, 128, 1));
  engine::Object::DestroyImmediate(camera->targetTexture);  // a destroyed target is the screen again
  EXPECT_EQ(camera->pixelWidth(), 1000);

  // A set aspect replaces the computed one and widens the view, not the pixels: the half width is
  // 5 * 4 = 20, so x = 20 lands on the right edge at 1000.
  camera->SetAspect(4);
  EXPECT_EQ(camera->aspect(), 4);
  EXPECT_EQ(camera->WorldToScreenPoint({20, 0, 1}), Vector3(1000, 250, 1));
  camera->ResetAspect();
  EXPECT_EQ(camera->aspect(), 2);

  camera->rect = engine::Rect(0.5f, 0.5f, 0, 0);  // empty: no division by zero
  EXPECT_EQ(camera->aspect(), 1);
  EXPECT_EQ(camera->ScreenToViewportPoint({10, 10, 1}), Vector3(0, 0, 1));
}

// The camera exists before the size changes. With an aspect of 1 the half width drops from 10 to
// 5, which puts (5, 5) in the corner.
TEST_F(CameraProjectionTest, ScreenSizeChangesMoveTheProjection) {
  auto camera = MakeCamera(true);
  Screen::SetSize(500, 500);
  EXPECT_EQ(camera->WorldToScreenPoint({5, 5, 1}), Vector3(500, 500, 1));
}

}  // namespace
