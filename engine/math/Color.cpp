/*
 * Implements checked channel access, interpolation and tolerant equality for colours. Lerp limits
 * t and leaves the blend to LerpUnclamped, which treats alpha like the other channels.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"
#include "support/lang/Exceptions.h"

namespace engine {

float& Color::operator[](std::size_t index) {
  switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: throw support::lang::ArgumentOutOfRangeError("Invalid Color index!");
  }
}

// The cast lets the const form share the switch and its range check; nothing is written through
// it.
float Color::operator[](std::size_t index) const { return const_cast<Color&>(*this)[index]; }

Color Color::Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

float Color::MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

bool operator==(Color x, Color y) { return static_cast<Vector4>(x) == static_cast<Vector4>(y); }

}  // namespace engine
