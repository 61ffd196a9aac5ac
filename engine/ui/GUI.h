#pragma once
// The immediate-mode GUI of debug aids. Nothing is drawn: each label call of the running world is
// recorded with its place and style, for tests to read.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/TextLayoutModes.h"

namespace engine {

struct GUIStyle {
  int32_t fontSize = 0;  // 0: the skin's size
  FontStyle fontStyle = FontStyle::Normal;
};

struct GUILabel {
  Rect position;
  std::string text;
  GUIStyle style;
};

class GUI {
 public:
  static void Label(Rect position, std::string text, const GUIStyle& style);
  // The labels of the running world in call order.
  static const std::vector<GUILabel>& Labels();
};

}  // namespace engine
