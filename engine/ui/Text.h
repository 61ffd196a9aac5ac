#pragma once
// A graphic showing a text in a font, laid out by the TextGenerator's monospace metrics: one quad
// per character (added as a quad, so its triangle stream is v0 v1 v2 v2 v3 v0), in UI units. With
// best fit on, the largest size from the best-fit maximum down to the minimum (both held within
// 1..300) at which every character shows. Nothing is drawn without a font.

#include <cstdint>
#include <string>

#include "engine/assets/Font.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/TextLayoutModes.h"

namespace engine {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const Ref<Font>& font() const { return font_; }
  void SetFont(Ref<Font> font);
  int32_t fontSize() const { return fontSize_; }
  void SetFontSize(int32_t size);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  bool supportRichText() const { return supportRichText_; }
  void SetSupportRichText(bool value);
  bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
  void SetResizeTextForBestFit(bool value);
  int32_t resizeTextMinSize() const { return resizeTextMinSize_; }
  void SetResizeTextMinSize(int32_t size);
  int32_t resizeTextMaxSize() const { return resizeTextMaxSize_; }
  void SetResizeTextMaxSize(int32_t size);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode);

  // The canvas's scale factor (1 without a canvas): texels of the font per UI unit.
  float pixelsPerUnit() const;
  // The layout settings for a rect of the given size.
  TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
  // The layout of the last mesh built.
  const TextGenerator& cachedTextGenerator() const { return generator_; }
  // The size best fit chose at the last build (the font size without best fit).
  int32_t fontSizeUsedForBestFit() const { return fontSizeUsedForBestFit_; }
  // Unwrapped, in UI units.
  virtual float preferredWidth() const;
  virtual float preferredHeight() const;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  friend struct UiFields;

  void Changed() { SetVerticesDirty(); }

  std::string text_;
  Ref<Font> font_;
  int32_t fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool supportRichText_ = true;
  bool resizeTextForBestFit_ = false;
  int32_t resizeTextMinSize_ = 10;
  int32_t resizeTextMaxSize_ = 40;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  TextGenerator generator_;
  int32_t fontSizeUsedForBestFit_ = 0;
};

}  // namespace engine
