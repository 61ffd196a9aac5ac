#pragma once
// Applying a language's font record to a toolkit text, shared by the localised text and font
// components: the record's font (or the text's own), its line spacing when it asks for one (else
// the spacing stays as it is, not reset), its size offset when it asks for one. No record puts
// back the text's own font, spacing and size.

#include <cstdint>

#include "engine/assets/Font.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/localization/I18NFonts.h"

namespace Localization {

// A toolkit text's settings as set-up found them.
struct TextDefaults {
  engine::Ref<engine::Font> font;
  float lineSpacing = 1;
  int32_t fontSize = 0;

  static TextDefaults Of(const engine::Text& text) { return {text.font(), text.lineSpacing(), text.fontSize()}; }
};

void ApplyFontRecord(engine::Text& text, const I18NFonts* record, const TextDefaults& defaults);

}  // namespace Localization
