/*
 * Judges whether a pointer trail is a circle: Motion thins the points, turns each step into a
 * direction code from 1 to 8, drops repeated codes and checks that the rest run up or down almost
 * one by one. Init must clear the trail before a new gesture, while isCircle keeps its last result
 * until the next Motion.
 */
#include "framework/tool/FigureGesture.h"

#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector2;

void FigureGesture::Init() {
  swipeDatas.clear();
  dirsArr.clear();
}

void FigureGesture::Motion() {
  dirsArr.clear();
  isCircle = false;
  if (swipeDatas.empty()) return;
  std::vector<Vector2> kept{swipeDatas.front()};
  for (size_t i = 1; i < swipeDatas.size(); ++i) {
    // Measures from the last kept point, so slow movement still adds up: with x at 0, 6 and 12,
    // the 6 is dropped and the 12 kept.
    if (Vector2::Distance(swipeDatas[i], kept.back()) > kMinStep) kept.push_back(swipeDatas[i]);
  }
  swipeDatas = std::move(kept);
  ParseDirection();
  isCircle = JudgeIfCircle(RepDiff());
}

int32_t FigureGesture::Quadrant(Vector2 p1, Vector2 p2) {
  if (p2.x < p1.x) return p2.y <= p1.y ? 2 : 3;
  return p2.y > p1.y ? 4 : 1;
}

// Codes go counter-clockwise in 45-degree sectors, with y growing upwards: 1 is right, 3 up, 5
// left, 7 down, and even codes are the diagonals.
int32_t FigureGesture::GetDirByAngQuad(float ang, int32_t quad) {
  switch (quad) {
    case 1:
      if (ang >= 0 && ang <= 22.5f) return 1;
      if (ang > 22.5f && ang <= 67.5f) return 8;
      return 7;
    case 2:
      if (ang >= 0 && ang <= 22.5f) return 5;
      if (ang > 22.5f && ang <= 67.5f) return 6;
      return 7;
    case 3:
      if (ang >= -90 && ang <= -67.5f) return 3;
      if (ang > -67.5f && ang <= -22.5f) return 4;
      return 5;
    case 4:
      if (ang >= -90 && ang <= -67.5f) return 3;
      if (ang > -67.5f && ang <= -22.5f) return 2;
      return 1;
    default:
      return 0;
  }
}

int32_t FigureGesture::Direction(Vector2 p1, Vector2 p2) {
  // Clamped: rounding can push the sine past 1, whose arc sine is NaN and would send a straight
  // step up to "right".
  const float sine = Mathf::Clamp((p1.y - p2.y) / Vector2::Distance(p1, p2), -1.0f, 1.0f);
  // A step from (0,0) to (20,20) has sine -0.71 and angle -45; in quadrant 4 that gives code 2.
  const float angle = Mathf::Asin(sine) * Mathf::Rad2Deg;
  return GetDirByAngQuad(angle, Quadrant(p1, p2));
}

void FigureGesture::ParseDirection() {
  // Thinned points are more than 10 apart, so no step has a zero length.
  for (size_t i = 0; i + 1 < swipeDatas.size(); ++i) {
    dirsArr.push_back(static_cast<float>(Direction(swipeDatas[i], swipeDatas[i + 1])));
  }
}

std::string FigureGesture::RepDiff() const {
  std::string digits;
  float previous = 0;  // so a leading 0 is left out too
  for (float code : dirsArr) {
    // Codes 1, 1, 2, 2, 3 become "123", so a long run in one direction counts once.
    if (code != previous) digits += static_cast<char>('0' + static_cast<int32_t>(code));
    previous = code;
  }
  return digits;
}

bool FigureGesture::JudgeIfCircle(const std::string& str) const {
  std::vector<int32_t> d;
  for (char c : str) d.push_back(c - '0');
  const size_t n = d.size();
  if (n < static_cast<size_t>(kMinDirections)) return false;
  int32_t cwBreaks = 0, cwDoubles = 0, ccwBreaks = 0, ccwDoubles = 0;
  for (size_t k = 0; k + 1 < n; ++k) {
    // Falling codes mean clockwise, rising ones counter-clockwise. The wrap between 1 and 8 counts
    // as a break too: "32187654" has one clockwise break, at 1 to 8.
    const bool cwBreak = d[k] - d[k + 1] != 1;
    const bool ccwBreak = d[k + 1] - d[k] != 1;
    cwBreaks += cwBreak;
    ccwBreaks += ccwBreak;
    if (k >= 1) {
      // A double is two breaks in a row.
      cwDoubles += cwBreak && d[k - 1] - d[k] != 1;
      ccwDoubles += ccwBreak && d[k] - d[k - 1] != 1;
    }
  }
  // Either sense of rotation is enough, with up to two breaks that are not adjacent.
  return (cwBreaks <= 2 && cwDoubles == 0) || (cwBreaks < 2 && cwDoubles == 1) || (ccwBreaks <= 2 && ccwDoubles == 0) ||
         (ccwBreaks < 2 && ccwDoubles == 1);
}
