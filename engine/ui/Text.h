#pragma once
// A graphic showing a text in a font. The stand-in lays text out monospace: every character
// advances half the font size, and lines are font size × line spacing apart. The preferred width
// is the widest line's advance, rich-text tags left out when rich text is on. Until characters are
// laid out one by one the mesh is the rect as one quad, and nothing without a text or a font.

#include <cstdint>
#include <string>

#include "engine/assets/Font.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor : int32_t {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

enum class FontStyle : int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode : int32_t { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int32_t { Truncate = 0, Overflow = 1 };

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
  // The advance of one character at the text's size.
  float characterAdvance() const { return static_cast<float>(fontSize_) * 0.5f; }
  virtual float preferredWidth() const;
  virtual float preferredHeight() const;

  // The text as drawn: without rich-text tags when rich text is on.
  std::string VisibleText() const;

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
};

}  // namespace engine
