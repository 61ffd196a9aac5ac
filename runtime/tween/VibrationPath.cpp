/*
 * Builds the offset lists that vibrations follow and samples them. Punch and Shake both begin and
 * end with a zero point, and At interpolates between neighbours, treating the points as evenly
 * spaced over 0 to 1.
 */
#include "runtime/tween/VibrationPath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace runtime::tween {

using engine::Vector3;

std::vector<Vector3> VibrationPath::Punch(Vector3 punch, int vibrato, float elasticity) {
  const int swings = std::max(vibrato, 0);
  const float back = std::isnan(elasticity) ? 0.0f : -std::clamp(elasticity, 0.0f, 1.0f);
  std::vector<Vector3> points;
  points.reserve(static_cast<size_t>(swings) + 3);
  points.push_back(Vector3::Zero());
  points.push_back(punch);
  for (int j = 1; j <= swings; ++j) {
    // With 3 swings and elasticity 1 the factors on punch after the first point are -0.75, 0.5 and
    // -0.25. Elasticity 0 turns the backward ones into zero.
    const float fade = 1 - static_cast<float>(j) / static_cast<float>(swings + 1);
    points.push_back(punch * (fade * ((j & 1) != 0 ? back : 1.0f)));
  }
  points.push_back(Vector3::Zero());
  return points;
}

std::vector<Vector3> VibrationPath::Shake(Vector3 strength, int vibrato, float randomness, bool fadeOut,
                                          support::lang::Random& random) {
  const int count = std::max(vibrato, 0);
  const float spread = std::isnan(randomness) ? 0.0f : std::clamp(randomness, 0.0f, 180.0f);
  std::vector<Vector3> points;
  points.reserve(static_cast<size_t>(count) + 2);
  points.push_back(Vector3::Zero());
  float angle = 0;
  for (int j = 1; j <= count; ++j) {
    // Each jolt after the first points roughly opposite the one before, off by at most the spread.
    angle = j == 1 ? random.Range(0.0f, 360.0f) : angle + 180 + random.Range(-spread, spread);
    // Four fading jolts get shares of 1, 0.75, 0.5 and 0.25; a count of zero never reaches this
    // division.
    const float strengthShare = fadeOut ? 1 - static_cast<float>(j - 1) / static_cast<float>(count) : 1.0f;
    const float radians = angle * engine::Mathf::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    points.push_back(Vector3::Scale(strength, Vector3(c, s, c)) * strengthShare);
  }
  points.push_back(Vector3::Zero());
  return points;
}

Vector3 VibrationPath::At(const std::vector<Vector3>& points, float u) {
  // Written as a negation so that NaN also gives zero.
  if (!(u > 0) || u >= 1 || points.size() < 2) return Vector3::Zero();
  const float scaled = u * static_cast<float>(points.size() - 1);
  // With 5 points, u = 0.6 scales to 2.4: segment 2, 0.4 of the way along. The limit keeps segment
  // + 1 in range when a u just below 1 rounds up.
  const auto segment = std::min(static_cast<size_t>(scaled), points.size() - 2);
  const float within = scaled - static_cast<float>(segment);
  return Vector3::LerpUnclamped(points[segment], points[segment + 1], within);
}

}  // namespace runtime::tween
