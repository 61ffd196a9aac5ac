/*
 * Moves rectangle edges and tests points and overlaps, first flipping negative sizes through
 * OrderedRect when the caller allows inverse rectangles.
 */
#include "engine/math/Rect.h"

namespace engine {
namespace {

// The same area with width and height made non-negative.
Rect OrderedRect(Rect r) {
  if (r.width < 0) {
    // The origin moves before the sign changes: x 10 with width -4 becomes x 6 with width 4.
    r.x += r.width;
    r.width = -r.width;
  }
  if (r.height < 0) {
    r.y += r.height;
    r.height = -r.height;
  }
  return r;
}

}  // namespace

void Rect::SetXMin(float value) {
  // XMax depends on x, so it is read before x changes. A value beyond it makes the width negative.
  float oldXMax = XMax();
  x = value;
  width = oldXMax - x;
}

void Rect::SetYMin(float value) {
  float oldYMax = YMax();
  y = value;
  height = oldYMax - y;
}

void Rect::SetCenter(Vector2 center) {
  x = center.x - width / 2.0f;
  y = center.y - height / 2.0f;
}

bool Rect::Contains(Vector2 point) const {
  return point.x >= XMin() && point.x <= XMax() && point.y >= YMin() && point.y <= YMax();
}

bool Rect::Contains(Vector3 point, bool allowInverse) const {
  const Rect r = allowInverse ? OrderedRect(*this) : *this;
  return r.Contains(Vector2(point.x, point.y));
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
  const Rect a = allowInverse ? OrderedRect(*this) : *this;
  const Rect b = allowInverse ? OrderedRect(other) : other;
  // Strict comparisons exclude shared edges: spans 0 to 2 and 2 to 4 fail.
  return b.XMax() > a.XMin() && b.XMin() < a.XMax() && b.YMax() > a.YMin() && b.YMin() < a.YMax();
}

}  // namespace engine
