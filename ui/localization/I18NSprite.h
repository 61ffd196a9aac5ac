#pragma once
// Shows the sprite its template lists for the current language on the sprite renderer of its
// object, or the default sprite when the language has none listed. Follows language switches while
// it lives. Without a sprite renderer it does nothing.

#include <vector>

#include "engine/app/SystemLanguage.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "ui/localization/I18NSprites.h"

namespace Localization {

class I18NSprite : public engine::Behaviour {
 public:
  bool _initialized = false;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  // Set in the template, or taken from the renderer at set-up.
  engine::Ref<engine::Sprite> _defaultSprite;
  std::vector<I18NSprites> _sprites;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Setup();
  void Choose(engine::SystemLanguage language);
};

}  // namespace Localization
