#pragma once
// HTML colour texts: "#RRGGBB" and "#RRGGBBAA" (hex digits of either case).

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class ColorUtility {
 public:
  // False, leaving color unchanged, for any other text. Without alpha the colour is opaque.
  static bool TryParseHtmlString(std::string_view html, Color& color);
  // Upper-case "RRGGBB" and "RRGGBBAA", without the '#', of the colour's bytes.
  static std::string ToHtmlStringRGB(Color color);
  static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace engine
