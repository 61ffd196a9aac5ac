/*
 * Turns a string into half-open ranges of glyphs and then into four vertices per glyph, with a
 * fixed advance of half the pixel size. Populate and the two preferred-size queries share one
 * path: Glyphs classifies each code point, and BreakLines cuts the result into lines. Only
 * Populate goes on to align the lines and build quads. It replaces what the previous call stored,
 * so the accessors describe the last text laid out, while the static queries touch no stored
 * state.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <array>

#include "engine/math/Color32.h"

namespace engine {
namespace {

// Matched exactly and with case, so "<B>" is laid out as ordinary characters.
constexpr std::array<std::string_view, 6> kTagNames{"b", "i", "size", "color", "material", "quad"};

struct Glyph {
  bool advances = true;
  bool lineBreak = false;
  bool blank = false;
};

// A line of glyphs [start, end) and the width of its advancing glyphs.
struct Line {
  size_t start = 0;
  size_t end = 0;
  float width = 0;
};

// Reads the length from the lead byte alone: 0xE2 masked with 0xF0 is 0xE0, so 3. The answer can
// exceed the bytes left, which Glyphs clamps.
size_t CodePointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;  // a stray byte counts as one character
}

// Keeps an entry for every code point, tags included, so a glyph's index is also its character
// index. With rich text on, "<b>a" gives four glyphs, of which only the last advances.
std::vector<Glyph> Glyphs(std::string_view text, bool richText) {
  std::vector<Glyph> glyphs;
  size_t tagEnd = 0;
  for (size_t i = 0; i < text.size();) {
    // No tag is looked for inside another one. With rich text off tagEnd stays 0 and every
    // character but a line break advances.
    if (richText && i >= tagEnd) {
      if (const size_t tag = RichTextTagLength(text.substr(i))) tagEnd = i + tag;
    }
    Glyph glyph;
    glyph.lineBreak = text[i] == '\n';
    glyph.blank = text[i] == ' ' || text[i] == '\t';
    glyph.advances = i >= tagEnd && !glyph.lineBreak;
    glyphs.push_back(glyph);
    i += std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
  }
  return glyphs;
}

float AdvancesIn(const std::vector<Glyph>& glyphs, size_t start, size_t end, float advance) {
  const auto count = std::count_if(glyphs.begin() + static_cast<std::ptrdiff_t>(start),
                                   glyphs.begin() + static_cast<std::ptrdiff_t>(end), [](const Glyph& g) { return g.advances; });
  return static_cast<float>(count) * advance;
}

// The lines cover all glyphs without gaps. With advance 7 and width 30, "ab cd" would reach 35 at
// the d, so it splits after the blank into [0, 3) and [3, 5), each 14 wide. A final line break
// leaves an empty last line; empty input gives no lines.
std::vector<Line> BreakLines(const std::vector<Glyph>& glyphs, float advance, bool wrap, float width) {
  std::vector<Line> lines;
  if (glyphs.empty()) return lines;
  size_t start = 0;
  float cursor = 0;
  size_t lastBlank = SIZE_MAX;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& glyph = glyphs[i];
    if (glyph.lineBreak) {
      lines.push_back({start, i + 1, cursor});
      start = i + 1;
      cursor = 0;
      lastBlank = SIZE_MAX;
      continue;
    }
    if (!glyph.advances) continue;
    // The cursor test lets a line's first advancing glyph stay even when it alone is wider than
    // the width; without it empty lines would be pushed.
    if (wrap && cursor > 0 && cursor + advance > width) {
      if (lastBlank != SIZE_MAX) {
        // The blank belongs to the finished line but is left out of its width, so it does not
        // shift centred or right-aligned text.
        lines.push_back({start, lastBlank + 1, AdvancesIn(glyphs, start, lastBlank, advance)});
        start = lastBlank + 1;
        cursor = AdvancesIn(glyphs, start, i, advance);
      } else {
        lines.push_back({start, i, cursor});
        start = i;
        cursor = 0;
      }
      // The old blank now lies before start and must not be chosen for the next break.
      lastBlank = SIZE_MAX;
    }
    if (glyph.blank) lastBlank = i;
    cursor += advance;
  }
  lines.push_back({start, glyphs.size(), cursor});
  return lines;
}

float PixelSize(const TextGenerationSettings& settings) {
  return static_cast<float>(settings.fontSize) * settings.scaleFactor;
}

UIVertex Corner(float x, float y, Color32 color) {
  UIVertex vertex;
  vertex.position = {x, y, 0};
  vertex.color = color;
  return vertex;
}

}  // namespace

// For "<size=20>" the '>' is at 8, the name is cut at '=' to "size", and the result is 9. An
// unclosed or unknown tag gives 0 and is drawn as text.
size_t RichTextTagLength(std::string_view text) {
  if (text.size() < 3 || text[0] != '<') return 0;
  const size_t start = text[1] == '/' ? 2 : 1;
  const size_t end = text.find('>', start);
  if (end == std::string_view::npos) return 0;
  const std::string_view body = text.substr(start, end - start);
  const std::string_view name = body.substr(0, body.find_first_of("= "));
  for (std::string_view tag : kTagNames) {
    if (name == tag) return end + 1;
  }
  return 0;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
  verts_.clear();
  lines_.clear();
  const std::vector<Glyph> glyphs = Glyphs(text, settings.richText);
  characterCount_ = static_cast<int32_t>(glyphs.size());
  characterCountVisible_ = 0;
  const float size = PixelSize(settings);
  const float advance = size * 0.5f;
  const float lineHeight = size * settings.lineSpacing;
  const Vector2 extents = settings.generationExtents * settings.scaleFactor;
  const std::vector<Line> lines =
      BreakLines(glyphs, advance, settings.horizontalOverflow == HorizontalWrapMode::Wrap, extents.x);

  size_t shown = lines.size();
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
    // Counts the lines whose whole box fits: at size 14, spacing 1 and height 30, the second ends
    // at 28 and the third would end at 42, so two are shown.
    shown = 0;
    while (shown < lines.size() && static_cast<float>(shown) * lineHeight + size <= extents.y) ++shown;
  }
  // The anchors number a 3 by 3 grid row by row: MiddleRight is 5, giving column 2 × 0.5 = 1 and
  // row 1 × 0.5 = 0.5.
  const auto anchor = static_cast<int32_t>(settings.textAnchor);
  const float column = static_cast<float>(anchor % 3) * 0.5f;
  const float row = static_cast<float>(anchor / 3) * 0.5f;
  const float left = -settings.pivot.x * extents.x;
  // y grows upwards from the pivot. Only shown lines count in the block's height: height 100,
  // pivot 0.5, middle row and two lines of 14 give 50 - 0.5 × 72 = 14.
  const float top = (1 - settings.pivot.y) * extents.y - row * (extents.y - static_cast<float>(shown) * lineHeight);
  const Color32 color = Color32::FromColor(settings.color);

  for (size_t l = 0; l < shown; ++l) {
    const Line& line = lines[l];
    const float lineTop = top - static_cast<float>(l) * lineHeight;
    lines_.push_back({static_cast<int32_t>(line.start), lineHeight, lineTop});
    float x = left + column * (extents.x - line.width);
    for (size_t g = line.start; g < line.end; ++g) {
      // Glyphs without an advance collapse to a point but keep their four vertices, so character g
      // starts at vertex 4 × g.
      const float right = glyphs[g].advances ? x + advance : x;
      const float bottom = glyphs[g].advances ? lineTop - size : lineTop;
      verts_.push_back(Corner(x, lineTop, color));
      verts_.push_back(Corner(right, lineTop, color));
      verts_.push_back(Corner(right, bottom, color));
      verts_.push_back(Corner(x, bottom, color));
      x = right;
    }
    characterCountVisible_ += static_cast<int32_t>(line.end - line.start);
  }
  return shown == lines.size();
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
  const std::vector<Glyph> glyphs = Glyphs(text, settings.richText);
  float widest = 0;
  for (const Line& line : BreakLines(glyphs, PixelSize(settings) * 0.5f, false, 0)) widest = std::max(widest, line.width);
  return widest;
}

// Only the number of lines matters here, so the advance is 0. Empty text has height 0.
float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
  const std::vector<Glyph> glyphs = Glyphs(text, settings.richText);
  const size_t lines = BreakLines(glyphs, 0, false, 0).size();
  return static_cast<float>(lines) * PixelSize(settings) * settings.lineSpacing;
}

}  // namespace engine
