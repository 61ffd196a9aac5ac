/*
 * Solves a parabola once and then evaluates it in closed form. Init derives the flight times from
 * gravity, while InitByDuring derives gravity from the flight time; both leave the start velocity
 * and total time that GetPosition, GetVelocity and SetTime read. Either one also resets the
 * current time and position to the start.
 */
#include "framework/tool/ParabolaPath.h"

#include <string>

#include "engine/math/Mathf.h"
#include "framework/MyDebuger.h"
#include "support/lang/ToText.h"

namespace BrimelFrame::Tool {

using engine::Mathf;
using engine::Vector3;

ParabolaPath::ParabolaPath(Vector3 start, Vector3 end, float height, float gravity) { Init(start, end, height, gravity); }

void ParabolaPath::Store(Vector3 start, Vector3 end, float height) {
  m_start = start;
  m_end = end;
  m_height = height;
  m_position = start;
  m_time = 0;
}

void ParabolaPath::MakeDegenerate() {
  m_gravity = 0;
  m_upTime = 0;
  m_downTime = 0;
  m_totalTime = 0;
  m_velocityStart = Vector3::Zero();
}

void ParabolaPath::Init(Vector3 start, Vector3 end, float height, float gravity) {
  Store(start, end, height);
  // Also refuses NaN: without a downward pull there is no arc.
  if (!(gravity < 0)) {
    MyDebuger::LogError("ParabolaPath Init gravity must be negative " + support::lang::ToText(gravity));
    MakeDegenerate();
    return;
  }
  // A height of at least 0 keeps the peak at or above both ends, so neither square root gets a
  // negative argument.
  const float top = Mathf::Max(start.y, end.y) + height;
  m_gravity = gravity;
  const float k = -2 / gravity;
  // A fall of h takes sqrt(2h / -gravity). With start.y 0, end.y 15, height 5 and gravity -10, the
  // peak is 20, the rise takes 2, the fall 1, and the upward start speed is 20.
  m_upTime = Mathf::Sqrt(k * (top - start.y));
  m_downTime = Mathf::Sqrt(k * (top - end.y));
  m_totalTime = m_upTime + m_downTime;
  m_velocityStart = {(end.x - start.x) / m_totalTime, -m_upTime * gravity, (end.z - start.z) / m_totalTime};
}

void ParabolaPath::InitByDuring(Vector3 start, Vector3 end, float height, float during) {
  Store(start, end, height);
  if (!(during > 0)) {
    MyDebuger::LogError("ParabolaPath InitByDuring during must be positive " + support::lang::ToText(during));
    MakeDegenerate();
    return;
  }
  const float top = Mathf::Max(start.y, end.y) + height;
  const float half = during * 0.5f;
  // Chosen so that the rise takes exactly half the time: 20 up in 2 seconds needs gravity -10 and
  // start speed 20.
  m_gravity = -2 * (top - start.y) / (half * half);
  m_upTime = half;
  m_downTime = half;
  m_totalTime = during;
  m_velocityStart = {(end.x - start.x) / during, -half * m_gravity, (end.z - start.z) / during};
}

Vector3 ParabolaPath::GetPosition(float time) const {
  // Tested before the end, because a degenerate path has a total time of 0 and must stay at its
  // start.
  if (time == 0) return m_start;
  if (time == m_totalTime) return m_end;
  return m_start + m_velocityStart * time + Vector3(0, 0.5f * m_gravity * time * time, 0);
}

Vector3 ParabolaPath::GetVelocity(float time) const {
  if (time == 0) return m_velocityStart;
  return m_velocityStart + Vector3(0, m_gravity * time, 0);
}

void ParabolaPath::SetTime(float value) {
  // Clamping an overshoot yields exactly m_totalTime, so GetPosition returns the exact end point;
  // unclamped times carry on along the parabola.
  if (isClampStartEnd) value = Mathf::Clamp(value, 0.0f, m_totalTime);
  m_time = value;
  m_position = GetPosition(value);
}

}  // namespace BrimelFrame::Tool
