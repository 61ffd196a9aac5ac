// Geometry of the maths tool.
#include "framework/tool/MathTool.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace BrimelFrame::Tool {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// A square root that reads rounding noise below zero as zero.
float SafeSqrt(float value) { return Mathf::Sqrt(value > 0 ? value : 0.0f); }

std::vector<Vector3> CirclePoints(Vector3 oril, float radius, int32_t count, float startAngle) {
  if (count <= 0) {
    engine::Log::Error("GetCyclePoses count less 0");
    return {oril};
  }
  std::vector<Vector3> points;
  points.reserve(static_cast<std::size_t>(count));
  float angle = startAngle;
  const float step = Mathf::PI * 2 / static_cast<float>(count);
  for (int32_t i = 0; i < count; ++i) {
    points.push_back(oril + Vector3(Mathf::Sin(angle) * radius, 0, Mathf::Cos(angle) * radius));
    angle -= step;
  }
  return points;
}

// The pair of borders of one axis, crossed towards the far side (Right, Up) or the near side (Left,
// Down). Each border turns the mover once; both return early when the mover already heads back
// inside (without that, a mover found beyond the near border while moving inward would be turned out
// of the field for good).
Vector3 ReflectBetweenBorders(bool beyondFar, ReflectToughType far, Vector3 farInward, bool beyondNear,
                              ReflectToughType near, Vector3 nearInward, Vector3 movedir,
                              ReflectToughType& toughType) {
  if (beyondFar && toughType != far) {
    toughType = far;
    if (Vector3::Dot(movedir, farInward) > 0) return movedir;
    movedir = Vector3::Reflect(movedir, farInward).Normalized();
  }
  if (beyondNear && toughType != near) {
    toughType = near;
    if (Vector3::Dot(movedir, nearInward) > 0) return movedir;
    movedir = Vector3::Reflect(movedir, nearInward).Normalized();
  }
  movedir.y = 0;
  return movedir;
}

}  // namespace

float MathTool::GetXZDistance(Vector3 pos1, Vector3 pos2) {
  const float dx = pos1.x - pos2.x;
  const float dz = pos1.z - pos2.z;
  return Mathf::Sqrt(dx * dx + dz * dz);
}

Vector3 MathTool::GetNormalDir(Vector3 vector) {
  if (vector.z == 0) return Vector3::Forward();
  // A border along z: its normal is x; dividing by x = 0 would give NaN.
  if (vector.x == 0) return Vector3::Right();
  return Vector3(-vector.z / vector.x, 0, 1).Normalized();
}

Vector3 MathTool::GetReflectDir(Vector3 orildir, Vector3 planeDir) {
  return Vector3::Reflect(orildir, GetNormalDir(planeDir));
}

Vector3 MathTool::RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle) {
  return Quaternion::AngleAxis(angle, axis) * (position - center) + center;
}

Quaternion MathTool::CalQuaternion(Vector3 dir) {
  // Half angles of the yaw (from +z about +y) and of the pitch (towards the ground for positive
  // values). The pitch cosine is h/|dir|, never negative, so backward directions turn round.
  const float sqrLength = dir.SqrMagnitude();
  if (!(sqrLength > 0)) return Quaternion::Identity();
  const float h = Mathf::Sqrt(dir.x * dir.x + dir.z * dir.z);
  float cy = 1;
  float sy = 0;
  if (h > 0) {
    cy = SafeSqrt((dir.z / h + 1) / 2);
    sy = SafeSqrt((1 - dir.z / h) / 2);
  }
  const float p = SafeSqrt(h * h / sqrLength);
  const float cp = SafeSqrt((p + 1) / 2);
  const float sp = SafeSqrt((1 - p) / 2);
  const float a = dir.x < 0 ? -cy : cy;
  const float b = dir.y > 0 ? -cp : cp;
  return {a * sp, sy * b, -(sy * sp), a * b};
}

std::vector<Vector3> MathTool::GetCyclePoses(Vector3 oril, float raudio, int32_t count, bool worldforward,
                                             bool random) {
  float start = Mathf::PI * 2;
  if (random && count > 0) start += static_cast<float>(support::lang::Random::Shared().Range(0, 360));
  return CirclePoints(oril, worldforward ? raudio : -raudio, count, start);
}

std::vector<Vector3> MathTool::GetCyclePoses(Vector3 oril, float raudio, int32_t count, float randomAngle) {
  return CirclePoints(oril, raudio, count, randomAngle + Mathf::PI * 2);
}

std::vector<Vector3> MathTool::GetRangeRadPoint(Vector3 orilpos, Vector3 stratdir, float angleinternal, float radio,
                                                int32_t count) {
  if (count < 2) return {orilpos + stratdir * radio};
  std::vector<Vector3> points;
  points.reserve(static_cast<std::size_t>(count));
  const float span = static_cast<float>(count) * angleinternal;
  for (int32_t i = 0; i < count; ++i) {
    const float angle = span * static_cast<float>(i) / static_cast<float>(count - 1) - span * 0.5f;
    points.push_back(orilpos + (Quaternion::AngleAxis(angle, Vector3::Up()) * stratdir) * radio);
  }
  return points;
}

bool MathTool::IntersectionOfRayAndFace(const engine::Ray& ray, Vector3 normal, Vector3 point, Vector3& ret) {
  const Vector3 direction = ray.Direction();
  if (Vector3::Dot(direction, normal) >= 0) {
    ret = Vector3::Zero();
    return false;
  }
  const Vector3 toPoint = point - ray.Origin();
  const float a = Mathf::Cos(Vector3::Angle(normal, toPoint) * Mathf::PI / 180);
  const float b = Mathf::Cos(Vector3::Angle(direction, normal) * Mathf::PI / 180);
  ret = ray.Origin() + direction * (a * toPoint.Magnitude() / b);
  return true;
}

Vector3 MathTool::HorizontalReflectDir(float leftborder, float rightborder, float posx, Vector3 movedir,
                                       ReflectToughType& toughType) {
  return ReflectBetweenBorders(posx > rightborder, ReflectToughType::Right, Vector3::Left(), posx < leftborder,
                               ReflectToughType::Left, Vector3::Right(), movedir, toughType);
}

Vector3 MathTool::VerticalReflectDir(float upborder, float downborder, float posz, Vector3 movedir,
                                     ReflectToughType& toughType) {
  return ReflectBetweenBorders(posz > upborder, ReflectToughType::Up, Vector3::Back(), posz < downborder,
                               ReflectToughType::Down, Vector3::Forward(), movedir, toughType);
}

}  // namespace BrimelFrame::Tool
