#pragma once
// One language's settings for toolkit texts, filled in templates: the font and, when asked for, a
// line spacing and a size offset in percent of each text's own size.

#include <cstdint>

#include "engine/app/SystemLanguage.h"
#include "engine/assets/Font.h"
#include "engine/core/Ref.h"

namespace Localization {

struct I18NFonts {
  engine::SystemLanguage lang = engine::SystemLanguage::Afrikaans;
  engine::Ref<engine::Font> font;
  bool customLineSpacing = false;
  float lineSpacing = 1;
  bool customFontSizeOffset = false;
  int32_t fontSizeOffsetPercent = 0;
};

}  // namespace Localization
