/*
 * Captures the renderer and a default sprite once, then picks from the list on each enable and
 * language switch.
 */
#include "ui/localization/I18NSprite.h"

#include "ui/localization/LocalizationManager.h"
#include "ui/localization/ManagerEvents.h"

namespace Localization {

void I18NSprite::OnEnable() {
  if (!_initialized) Setup();
  Choose(LocalizationManager::Instance().currentLanguage());
}

void I18NSprite::Setup() {
  _spriteRenderer = GetComponent<engine::SpriteRenderer>();
  // Read before the first Choose can replace the renderer's sprite; a default set in the template
  // wins.
  if (!_defaultSprite && _spriteRenderer) _defaultSprite = _spriteRenderer->sprite;
  _initialized = true;
  FollowLanguage(this, [](I18NSprite& self, engine::SystemLanguage language) { self.Choose(language); });
}

void I18NSprite::OnDestroy() {
  if (_initialized) StopFollowing(this);
}

void I18NSprite::Choose(engine::SystemLanguage language) {
  // With an empty list the renderer keeps its sprite, and the default is not applied either.
  if (_sprites.empty()) return;
  engine::Ref<engine::Sprite> chosen = _defaultSprite;
  for (const I18NSprites& entry : _sprites) {
    // The first match wins, even when its image is null.
    if (entry.language != language) continue;
    chosen = entry.image;
    break;
  }
  if (_spriteRenderer) _spriteRenderer->sprite = chosen;
}

}  // namespace Localization
