#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> kTagNames{"b", "i", "size", "color", "material", "quad"};

// The length of a rich-text tag at the start of text ("<b>", "</color>", "<size=20>"), or 0.
size_t TagLength(std::string_view text) {
  if (text.size() < 3 || text[0] != '<') return 0;
  size_t start = text[1] == '/' ? 2 : 1;
  const size_t end = text.find('>', start);
  if (end == std::string_view::npos) return 0;
  const std::string_view body = text.substr(start, end - start);
  const std::string_view name = body.substr(0, body.find_first_of("= "));
  for (std::string_view tag : kTagNames) {
    if (name == tag) return end + 1;
  }
  return 0;
}

size_t CodePoints(std::string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t newline = text.find('\n'); newline != std::string_view::npos; newline = text.find('\n', start)) {
    lines.push_back(text.substr(start, newline - start));
    start = newline + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Text::SetFont(Ref<Font> font) {
  if (font == font_) return;
  font_ = std::move(font);
  SetAllDirty();
}

void Text::SetFontSize(int32_t size) {
  fontSize_ = size;
  Changed();
}
void Text::SetFontStyle(FontStyle style) {
  fontStyle_ = style;
  Changed();
}
void Text::SetLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  Changed();
}
void Text::SetAlignment(TextAnchor alignment) {
  alignment_ = alignment;
  Changed();
}
void Text::SetSupportRichText(bool value) {
  supportRichText_ = value;
  Changed();
}
void Text::SetResizeTextForBestFit(bool value) {
  resizeTextForBestFit_ = value;
  Changed();
}
void Text::SetResizeTextMinSize(int32_t size) {
  resizeTextMinSize_ = size;
  Changed();
}
void Text::SetResizeTextMaxSize(int32_t size) {
  resizeTextMaxSize_ = size;
  Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  horizontalOverflow_ = mode;
  Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  verticalOverflow_ = mode;
  Changed();
}

float Text::pixelsPerUnit() const {
  const Ref<Canvas> owner = canvas();
  return owner ? owner->scaleFactor() : 1.0f;
}

std::string Text::VisibleText() const {
  if (!supportRichText_) return text_;
  std::string visible;
  visible.reserve(text_.size());
  const std::string_view text = text_;
  for (size_t i = 0; i < text.size();) {
    if (const size_t tag = TagLength(text.substr(i))) {
      i += tag;
    } else {
      visible.push_back(text[i++]);
    }
  }
  return visible;
}

float Text::preferredWidth() const {
  size_t widest = 0;
  const std::string visible = VisibleText();
  for (std::string_view line : Lines(visible)) widest = std::max(widest, CodePoints(line));
  return static_cast<float>(widest) * characterAdvance();
}

float Text::preferredHeight() const {
  const std::string visible = VisibleText();
  if (visible.empty()) return 0;
  return static_cast<float>(Lines(visible).size()) * static_cast<float>(fontSize_) * lineSpacing_;
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
  if (text_.empty() || !font_) return;
  Graphic::OnPopulateMesh(mesh);
}

}  // namespace engine
