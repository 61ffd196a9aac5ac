/*
 * Evaluates curve points by repeated blending: a cubic point blends two quadratic ones taken at
 * the same t. The ref variants deliver the same value through outValue.
 */
#include "framework/tool/BezierMath.h"

namespace BrimelFrame::Tool {

using engine::Vector3;

Vector3 BezierMath::Bezier_2(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
  const float u = 1 - t;
  return u * (u * p0 + t * p1) + t * (u * p1 + t * p2);
}

void BezierMath::Bezier_2ref(Vector3& outValue, Vector3 p0, Vector3 p1, Vector3 p2, float t) {
  outValue = Bezier_2(p0, p1, p2, t);
}

// At t = 0 this gives p0 and at t = 1 p3.
Vector3 BezierMath::Bezier_3(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float u = 1 - t;
  return u * Bezier_2(p0, p1, p2, t) + t * Bezier_2(p1, p2, p3, t);
}

void BezierMath::Bezier_3ref(Vector3& outValue, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  outValue = Bezier_3(p0, p1, p2, p3, t);
}

}  // namespace BrimelFrame::Tool
