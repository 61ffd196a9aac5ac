/*
 * Turns a string and its layout options into character quads. Setters store an option and mark the
 * graphic dirty, and the layout runs when the mesh is next built. The build collects the options
 * into generation settings, lets the generator lay the text out in font texels, and scales the
 * resulting vertices to UI units. The preferred sizes use the same settings and scale but ask the
 * generator directly, leaving the cached layout alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr int32_t kLargestBestFitSize = 300;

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

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
  TextGenerationSettings settings;
  settings.color = color();
  settings.fontSize = fontSize_;
  settings.lineSpacing = lineSpacing_;
  settings.richText = supportRichText_;
  settings.scaleFactor = pixelsPerUnit();
  settings.textAnchor = alignment_;
  settings.horizontalOverflow = horizontalOverflow_;
  settings.verticalOverflow = verticalOverflow_;
  settings.generationExtents = extents;
  const Ref<RectTransform> rect = rectTransform();
  settings.pivot = rect ? rect->pivot() : Vector2(0.5f, 0.5f);
  return settings;
}

// The generator measures in texels, so the result is divided by the scale: 100 texels at a scale
// factor of 2 are 50 units.
float Text::preferredWidth() const {
  return TextGenerator::GetPreferredWidth(text_, GetGenerationSettings(Vector2::Zero())) / pixelsPerUnit();
}

float Text::preferredHeight() const {
  return TextGenerator::GetPreferredHeight(text_, GetGenerationSettings(Vector2::Zero())) / pixelsPerUnit();
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
  // Returns before the layout runs, so the cached generator and the best-fit size keep what the
  // last build with a font left.
  if (!font_) return;
  const Ref<RectTransform> rect = rectTransform();
  TextGenerationSettings settings = GetGenerationSettings(rect ? rect->rect().Size() : Vector2::Zero());
  if (resizeTextForBestFit_) {
    const int32_t smallest = std::clamp(resizeTextMinSize_, 1, kLargestBestFitSize);
    // The lower bound is the size just held within range, so the bounds given to the clamp stay
    // ordered: a minimum of 50 with a maximum of 40 uses 50 for both.
    const int32_t largest = std::clamp(resizeTextMaxSize_, smallest, kLargestBestFitSize);
    // Tries sizes downwards, so the first that fits is the largest, and the generator is left
    // holding that size's layout. Each try is a full layout: the default range of 10 to 40 can
    // take 31.
    for (settings.fontSize = largest; settings.fontSize > smallest; --settings.fontSize) {
      if (generator_.Populate(text_, settings)) break;
    }
    // The loop stops short of the smallest size, which is laid out here whether or not it fits.
    // This also covers equal bounds, where the loop body never runs.
    if (settings.fontSize == smallest) generator_.Populate(text_, settings);
  } else {
    generator_.Populate(text_, settings);
  }
  fontSizeUsedForBestFit_ = settings.fontSize;
  const float unitsPerPixel = 1 / settings.scaleFactor;
  const auto& verts = generator_.verts();
  // Adding 3 to the index, rather than subtracting it from the unsigned size, keeps an empty
  // layout from wrapping round, and a tail of fewer than four vertices is ignored.
  for (size_t i = 0; i + 3 < verts.size(); i += 4) {
    std::array<UIVertex, 4> quad{verts[i], verts[i + 1], verts[i + 2], verts[i + 3]};
    for (UIVertex& vertex : quad) vertex.position = vertex.position * unitsPerPixel;
    mesh.AddUIVertexQuad(quad);
  }
}

}  // namespace engine
