#pragma once
// One language's sprite of an I18NSprite, filled in templates.

#include "engine/app/SystemLanguage.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"

namespace Localization {

struct I18NSprites {
  engine::SystemLanguage language = engine::SystemLanguage::Afrikaans;
  engine::Ref<engine::Sprite> image;
};

}  // namespace Localization
