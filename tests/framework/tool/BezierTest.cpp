/*
 * Checks the curve formulas by hand-worked points and then the sampling built on them. BezierData
 * offers two ways to read its entries: GetBezierDatas joins pairs of entries by the handles as
 * they stand, while the GetBezuer methods mirror the start entry's handle through its position.
 * The first returns an optional, the others write into an output that a missing segment leaves
 * unchanged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/tool/BezierData.h"
#include "framework/tool/BezierMath.h"
#include "framework/tool/BezierNode.h"
#include "tests/fixtures/MathPrinters.h"

namespace {

using BrimelFrame::Tool::BezierData;
using BrimelFrame::Tool::BezierMath;
using BrimelFrame::Tool::BezierNode;
using engine::Vector3;

// Compares each axis with a small tolerance, for points whose float results need not be exact.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << ::testing::PrintToString(actual);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << ::testing::PrintToString(actual);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f) << ::testing::PrintToString(actual);
}

TEST(BezierMathTest, EvaluatesQuadraticAndCubicPoints) {
  const Vector3 p0(0, 0, 0), p1(0, 1, 0), p2(1, 1, 0), p3(1, 0, 0);
  struct Case {
    float t;
    Vector3 expected;
  };
  // At t = 0.5 the weights are 1, 3, 3, 1 over 8, so y is (3 + 3) / 8 = 0.75. At t = 2 they are
  // -1, 6, -12, 8, which gives x = -12 + 8 = -4 and y = 6 - 12 = -6: t is not clamped.
  const Case cubic[] = {{0, p0}, {1, p3}, {0.5f, {0.5f, 0.75f, 0}}, {2, {-4, -6, 0}}};  // t = 2 extrapolates
  for (const Case& c : cubic) {
    EXPECT_EQ(BezierMath::Bezier_3(p0, p1, p2, p3, c.t), c.expected) << c.t;
    Vector3 out;
    BezierMath::Bezier_3ref(out, p0, p1, p2, p3, c.t);
    EXPECT_EQ(out, c.expected) << c.t;
  }
  EXPECT_EQ(BezierMath::Bezier_2({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), Vector3(1, 1, 0));
  Vector3 out;
  // t = -1 has the weights 4, -4 and 1, so x is -4 + 2 = -2.
  BezierMath::Bezier_2ref(out, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, -1);
  EXPECT_EQ(out, Vector3(-2, 0, 0));
}

TEST(BezierNodeTest, MirrorsItsHandleThroughItsPosition) {
  // Twice the position less the handle: (2, 0, 0) - (1, 0, 2) = (1, 0, -2).
  EXPECT_EQ((BezierNode{{1, 0, 0}, {1, 0, 2}}.getReverseNodeOffset()), Vector3(1, 0, -2));
}

// Handle pairs of three node objects with 1, 2 and 1 handles: A, B's first, B's second, C.
BezierData ThreeNodePath() {
  BezierData data;
  data.bezierNodes = {{{0, 0, 0}, {0, 0, 2}}, {{5, 0, 5}, {3, 0, 5}}, {{5, 0, 5}, {7, 0, 5}}, {{10, 0, 0}, {10, 0, 2}}};
  return data;
}

TEST(BezierDataTest, SamplesHandlePairSegmentsEndToEnd) {
  const BezierData data = ThreeNodePath();
  ASSERT_EQ(data.accuracy, 10);
  const auto first = data.GetBezierDatas(0);
  ASSERT_TRUE(first.has_value());
  ASSERT_EQ(first->size(), 10u);
  EXPECT_EQ(first->front(), Vector3(0, 0, 0));
  EXPECT_EQ(first->back(), Vector3(5, 0, 5));
  // Ten samples span nine intervals, so sample 3 lies at t = 3/9 and the last one at exactly 1.
  ExpectNear((*first)[3], BezierMath::Bezier_3({0, 0, 0}, {0, 0, 2}, {3, 0, 5}, {5, 0, 5}, 3.0f / 9));

  const auto second = data.GetBezierDatas(1);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->front(), Vector3(5, 0, 5));
  EXPECT_EQ(second->back(), Vector3(10, 0, 0));

  BezierData three = data;
  // Segment 1 needs entries 2 and 3, and with the last one removed it counts as missing.
  three.bezierNodes.pop_back();
  EXPECT_FALSE(three.GetBezierDatas(1).has_value());
  EXPECT_FALSE(data.GetBezierDatas(2).has_value());
  EXPECT_FALSE(data.GetBezierDatas(-1).has_value());
}

TEST(BezierDataTest, AccuracyBelowTwoGivesTheStartOrNothing) {
  BezierData data = ThreeNodePath();
  data.accuracy = 1;
  // A single sample has no interval to divide and is just the segment's start.
  EXPECT_EQ(*data.GetBezierDatas(1), std::vector<Vector3>{Vector3(5, 0, 5)});
  for (const int accuracy : {0, -4}) {
    data.accuracy = accuracy;
    // The segment exists, so the optional holds a value, an empty list. Only a missing segment
    // gives no value.
    EXPECT_TRUE(data.GetBezierDatas(0)->empty()) << accuracy;
    std::vector<Vector3> samples{Vector3(9, 9, 9)};
    data.GetBezuerDatas(0, samples);
    EXPECT_TRUE(samples.empty()) << accuracy;
  }
}

TEST(BezierDataTest, SamplesMirroredHandleSegments) {
  BezierData data;
  data.bezierNodes = {{{0, 0, 0}, {0, 0, -1}}, {{2, 0, 0}, {1, 0, 0}}};
  // p0 (0,0,0), p1 the mirrored handle (0,0,1), p2 (1,0,0), p3 (2,0,0): at t = 1/2 the point is
  // (p0 + 3 p1 + 3 p2 + p3) / 8.
  Vector3 point(7, 7, 7);
  data.GetBezuerData(0, 0.5f, point);
  ExpectNear(point, {0.625f, 0, 0.375f});

  std::vector<Vector3> samples{Vector3(9, 9, 9)};
  data.accuracy = 3;
  data.GetBezuerDatas(0, samples);
  // The old content is replaced, not added to: accuracy 3 gives t = 0, 1/2 and 1.
  ASSERT_EQ(samples.size(), 3u);
  EXPECT_EQ(samples[0], Vector3(0, 0, 0));
  ExpectNear(samples[1], {0.625f, 0, 0.375f});
  EXPECT_EQ(samples[2], Vector3(2, 0, 0));

  // A missing segment leaves the outputs alone.
  data.GetBezuerDatas(1, samples);
  EXPECT_EQ(samples.size(), 3u);
  data.GetBezuerDatas(-1, samples);
  EXPECT_EQ(samples.size(), 3u);
  data.GetBezuerData(1, 0.5f, point);
  ExpectNear(point, {0.625f, 0, 0.375f});
}

}  // namespace
