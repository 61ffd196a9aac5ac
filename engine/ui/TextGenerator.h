#pragma once
// Lays a text out in the stand-in's monospace metrics, as the toolkit's text draws it, in pixels:
// the extents (in UI units) and the font size are multiplied by the scale factor. At a font size s:
//   - every character (code point) advances s / 2, except rich-text tags (with rich text on) and
//     line breaks, which advance nothing;
//   - lines are s × line spacing apart; a character box is s high from its line's top;
//   - every character gets one quad, tags, blanks and line breaks included (those without an
//     advance are empty boxes at the cursor), corners top-left, top-right, bottom-right,
//     bottom-left;
//   - with wrapping on, a line breaks before a character that would cross the extents' width:
//     after the line's last blank when it has one, else before that character;
//   - lines and characters are aligned in the extents (left, centre, right; upper, middle, lower)
//     around the pivot; lines below the extents' height are cut off with vertical truncation.
// Populate reports whether every character is shown (none cut off).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextLayoutModes.h"
#include "engine/ui/UIVertex.h"

namespace engine {

struct TextGenerationSettings {
  Color color = Color::White();
  int32_t fontSize = 14;
  float lineSpacing = 1;
  bool richText = true;
  float scaleFactor = 1;
  TextAnchor textAnchor = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  Vector2 generationExtents;
  Vector2 pivot{0.5f, 0.5f};
};

struct UILineInfo {
  int32_t startCharIdx = 0;  // the first character of the line, counted in code points
  float height = 0;
  float topY = 0;
};

class TextGenerator {
 public:
  // False when some characters are cut off.
  bool Populate(std::string_view text, const TextGenerationSettings& settings);

  const std::vector<UIVertex>& verts() const { return verts_; }
  int32_t vertexCount() const { return static_cast<int32_t>(verts_.size()); }
  const std::vector<UILineInfo>& lines() const { return lines_; }
  int32_t lineCount() const { return static_cast<int32_t>(lines_.size()); }
  int32_t characterCount() const { return characterCount_; }
  // The characters of the lines shown.
  int32_t characterCountVisible() const { return characterCountVisible_; }

  // The widest line's advance and the lines' height, unwrapped, in pixels.
  static float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
  static float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

 private:
  std::vector<UIVertex> verts_;
  std::vector<UILineInfo> lines_;
  int32_t characterCount_ = 0;
  int32_t characterCountVisible_ = 0;
};

// The length of a rich-text tag at the start of text ("<b>", "</color>", "<size=20>"), or 0.
size_t RichTextTagLength(std::string_view text);

}  // namespace engine
