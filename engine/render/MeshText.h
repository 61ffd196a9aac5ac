#pragma once
// The second text renderer: a text drawn from a font asset (a prepared glyph atlas) at a real-valued
// size. Nothing is drawn; the text and its settings are state. Like the toolkit text, a disable
// followed by an enable rebuilds it at once, which the rebuild count records.

#include <cstdint>
#include <string>

#include "engine/assets/FontAsset.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class MeshText : public Behaviour {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const Ref<FontAsset>& font() const { return font_; }
  void SetFont(Ref<FontAsset> font) { font_ = std::move(font); }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }

  // The rebuilds an enable forced so far.
  int32_t rebuildCount() const { return rebuildCount_; }

 protected:
  void OnEnable() override { ++rebuildCount_; }

 private:
  friend struct MeshTextFields;

  std::string text_;
  Ref<FontAsset> font_;
  float lineSpacing_ = 0;
  float fontSize_ = 36;
  int32_t rebuildCount_ = 0;
};

}  // namespace engine
