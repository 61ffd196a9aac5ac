/*
 * Maps a font record and a text's saved settings to setter calls on that text.
 */
#include "ui/localization/FontRecord.h"

#include "ui/localization/FontSizeOffset.h"

namespace Localization {

void ApplyFontRecord(engine::Text& text, const I18NFonts* record, const TextDefaults& defaults) {
  if (record == nullptr) {
    text.SetFont(defaults.font);
    text.SetLineSpacing(defaults.lineSpacing);
    text.SetFontSize(defaults.fontSize);
    return;
  }
  text.SetFont(record->font ? record->font : defaults.font);
  if (record->customLineSpacing) text.SetLineSpacing(record->lineSpacing);
  // The offset is taken from the saved size, so repeats do not compound: 20 at 50 percent stays 30
  // and does not become 45.
  if (record->customFontSizeOffset) text.SetFontSize(OffsetFontSize(defaults.fontSize, record->fontSizeOffsetPercent));
}

}  // namespace Localization
