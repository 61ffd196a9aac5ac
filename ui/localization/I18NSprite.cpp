#include "ui/localization/I18NSprite.h"

#include "ui/localization/LocalizationManager.h"

namespace Localization {

void I18NSprite::OnEnable() {
  if (!_initialized) Setup();
  Choose(LocalizationManager::Instance().currentLanguage());
}

void I18NSprite::Setup() {
  _spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (!_defaultSprite && _spriteRenderer) _defaultSprite = _spriteRenderer->sprite;
  _initialized = true;
  // The handler holds a Ref, so a send that began before the destroy still finds the memory.
  LocalizationManager::OnLanguageChanged.Add(
      LanguageChange::Handler(this, [self = engine::Ref<I18NSprite>(this)](engine::SystemLanguage language) {
        if (self) self->Choose(language);
      }));
}

void I18NSprite::OnDestroy() {
  if (_initialized) LocalizationManager::OnLanguageChanged.Remove(LanguageChange::Handler(this, [](engine::SystemLanguage) {}));
}

void I18NSprite::Choose(engine::SystemLanguage language) {
  if (_sprites.empty()) return;
  engine::Ref<engine::Sprite> chosen = _defaultSprite;
  for (const I18NSprites& entry : _sprites) {
    if (entry.language != language) continue;
    chosen = entry.image;
    break;
  }
  if (_spriteRenderer) _spriteRenderer->sprite = chosen;
}

}  // namespace Localization
