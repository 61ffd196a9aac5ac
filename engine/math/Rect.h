#pragma once
// Axis-aligned 2-D rectangle from (x, y) with width and height.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect Zero() { return {}; }
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Position() const { return {x, y}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  constexpr Vector2 Min() const { return {XMin(), YMin()}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }

  // Moving one edge keeps the opposite edge in place.
  void SetXMin(float value);
  void SetYMin(float value);
  void SetXMax(float value) { width = value - x; }
  void SetYMax(float value) { height = value - y; }
  void SetCenter(Vector2 center);
  void SetPosition(Vector2 position) { x = position.x, y = position.y; }
  void SetSize(Vector2 size) { width = size.x, height = size.y; }

  // Edges count as inside. A negative width or height contains nothing unless allowInverse.
  bool Contains(Vector2 point) const;
  bool Contains(Vector3 point) const { return Contains(Vector2(point.x, point.y)); }
  bool Contains(Vector3 point, bool allowInverse) const;
  // Open overlap: rectangles that only touch do not overlap.
  bool Overlaps(const Rect& other, bool allowInverse = false) const;

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
