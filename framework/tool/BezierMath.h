#pragma once
// Quadratic and cubic Bezier points. t is not clamped: outside 0..1 the curve is extrapolated.

#include "engine/math/Vector3.h"

namespace BrimelFrame::Tool {

class BezierMath {
 public:
  // u·(u·p0 + t·p1) + t·(u·p1 + t·p2) with u = 1 - t, in that order of operations.
  static engine::Vector3 Bezier_2(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
  static void Bezier_2ref(engine::Vector3& outValue, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                          float t);
  // u·Q0 + t·Q1 with Q0, Q1 the quadratic points of (p0, p1, p2) and (p1, p2, p3).
  static engine::Vector3 Bezier_3(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                  float t);
  static void Bezier_3ref(engine::Vector3& outValue, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                          engine::Vector3 p3, float t);
};

}  // namespace BrimelFrame::Tool
