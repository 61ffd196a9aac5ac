#pragma once
// A ballistic arc from a start point to an end point that peaks `height` above the higher of the
// two, with the position and velocity at any time of the flight. y points up; gravity is negative.
//
// A gravity that is not negative (Init) or a flight time that is not positive (InitByDuring) has
// no arc: the error is logged and the path is degenerate: it stays at the start (gravity, times and
// velocity 0).

#include "engine/math/Vector3.h"

namespace BrimelFrame::Tool {

class ParabolaPath {
 public:
  static constexpr float kDefaultHeight = 10;
  static constexpr float kDefaultGravity = -9.8f;
  static constexpr float kDefaultDuring = 1;

  ParabolaPath() = default;
  ParabolaPath(engine::Vector3 start, engine::Vector3 end, float height = kDefaultHeight,
               float gravity = kDefaultGravity);

  // The arc under the given gravity.
  void Init(engine::Vector3 start, engine::Vector3 end, float height = kDefaultHeight, float gravity = kDefaultGravity);
  // The arc that lasts `during` seconds. Rise and fall take half each, so it comes back to the
  // start's height at the end; only GetPosition at exactly totalTime gives the end point.
  void InitByDuring(engine::Vector3 start, engine::Vector3 end, float height = kDefaultHeight,
                    float during = kDefaultDuring);

  // Exactly 0 gives the start and exactly totalTime the end.
  engine::Vector3 GetPosition(float time) const;
  engine::Vector3 GetVelocity(float time) const;

  engine::Vector3 start() const { return m_start; }
  engine::Vector3 end() const { return m_end; }
  float height() const { return m_height; }
  float gravity() const { return m_gravity; }
  float upTime() const { return m_upTime; }
  float downTime() const { return m_downTime; }
  float totalTime() const { return m_totalTime; }
  engine::Vector3 velocityStart() const { return m_velocityStart; }
  engine::Vector3 position() const { return m_position; }
  // The peak.
  engine::Vector3 top() const { return GetPosition(m_upTime); }
  engine::Vector3 velocity() const { return GetVelocity(m_time); }
  float time() const { return m_time; }
  // Clamped to 0..totalTime when isClampStartEnd; moves position to that time.
  void SetTime(float value);
  bool Moving() const { return m_time < m_totalTime; }

  bool isClampStartEnd = false;

 private:
  void Store(engine::Vector3 start, engine::Vector3 end, float height);
  void MakeDegenerate();

  engine::Vector3 m_start;
  engine::Vector3 m_end;
  float m_height = 0;
  float m_gravity = 0;
  float m_upTime = 0;
  float m_downTime = 0;
  float m_totalTime = 0;
  engine::Vector3 m_velocityStart;
  engine::Vector3 m_position;
  float m_time = 0;
};

}  // namespace BrimelFrame::Tool
