#pragma once
// One language's font asset for the second text renderer, filled in templates.

#include "engine/app/SystemLanguage.h"
#include "engine/assets/FontAsset.h"
#include "engine/core/Ref.h"

namespace Localization {

struct I18NSdfFonts {
  engine::SystemLanguage lang = engine::SystemLanguage::Afrikaans;
  engine::Ref<engine::FontAsset> font;
};

}  // namespace Localization
