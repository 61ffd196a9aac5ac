#pragma once
// Tells whether a pointer trail drawn on the screen is a circle. The trail (screen pixels, y up) is
// thinned to points more than 10 pixels apart; each step is classified into one of eight compass
// directions (1 right, 2 up-right, 3 up, 4 up-left, 5 left, 6 down-left, 7 down, 8 down-right);
// repeats are collapsed; the sequence passes when it turns steadily one way with few breaks (the
// wrap between 8 and 1 is one break, so a full turn may start anywhere).
//
// Callers append to swipeDatas between Init and Motion.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

class FigureGesture {
 public:
  static constexpr float kMinStep = 10;  // pixels between kept trail points
  static constexpr int32_t kMinDirections = 8;

  std::vector<engine::Vector2> swipeDatas;
  bool isCircle = false;

  // A new, empty trail.
  void Init();
  // Thins the trail and judges it; sets isCircle (false for an empty trail).
  void Motion();

  // The steps of Motion, open for tests.
  static int32_t Quadrant(engine::Vector2 p1, engine::Vector2 p2);
  static int32_t GetDirByAngQuad(float ang, int32_t quad);
  static int32_t Direction(engine::Vector2 p1, engine::Vector2 p2);

 private:
  void ParseDirection();
  std::string RepDiff() const;
  bool JudgeIfCircle(const std::string& str) const;

  std::vector<float> dirsArr;  // one code a step, kept as the floats the trail was judged with
};
