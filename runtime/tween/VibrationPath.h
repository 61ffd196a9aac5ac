#pragma once
// The offset paths of punches and shakes: points visited one after the other in equal time, joined
// by straight lines, starting and ending at the zero offset.
//
// Punch (punch p, vibrato v, elasticity e): out to p, then v swings that alternate in direction
// and fade linearly, then back to rest. Swing j (1..v) reaches p * (1 - j / (v + 1)), multiplied
// by -e on the odd (backward) swings; elasticity 0 never passes the rest point. Vibrato 0 is a
// single out-and-back.
//
// Shake (strength s, vibrato v, randomness r in degrees, fade-out): v points, each in a direction
// angle a_j (a_1 drawn in [0, 360], a_j+1 = a_j + 180 + a draw in [-r, r]) at the offset
// s * k_j * (cos a_j, sin a_j, cos a_j), where k_j = 1 - (j - 1) / v with fade-out and 1 without.
// Every component stays within its strength.

#include <vector>

#include "engine/math/Vector3.h"
#include "support/lang/Random.h"

namespace runtime::tween {

class VibrationPath {
 public:
  static std::vector<engine::Vector3> Punch(engine::Vector3 punch, int vibrato, float elasticity);
  static std::vector<engine::Vector3> Shake(engine::Vector3 strength, int vibrato, float randomness, bool fadeOut,
                                            support::lang::Random& random);
  // The offset at u in [0, 1] along the path; zero at and beyond both ends.
  static engine::Vector3 At(const std::vector<engine::Vector3>& points, float u);
};

}  // namespace runtime::tween
