// Registers the localised components and their records, so that object templates carry them.
// Only the fields a template sets are registered; what set-up takes from the object is not.

#include "engine/assets/TypeRegistry.h"
#include "ui/localization/I18NFont.h"
#include "ui/localization/I18NImage.h"
#include "ui/localization/I18NSdfText.h"
#include "ui/localization/I18NSprite.h"
#include "ui/localization/I18NSpriteRenderer.h"
#include "ui/localization/I18NSprites.h"
#include "ui/localization/I18NText.h"

namespace Localization {
namespace {

const engine::RecordRegistration<I18NSprites> sprites("Localization.I18NSprites", [](auto& r) {
  r.Field("language", &I18NSprites::language).Field("image", &I18NSprites::image);
});
const engine::RecordRegistration<I18NSprite> sprite("Localization.I18NSprite", [](auto& r) {
  r.Field("_defaultSprite", &I18NSprite::_defaultSprite).Field("_sprites", &I18NSprite::_sprites);
});
const engine::RecordRegistration<I18NSpriteRenderer> spriteRenderer("Localization.I18NSpriteRenderer", [](auto&) {});
const engine::RecordRegistration<I18NSdfText> sdfText("Localization.I18NSdfText", [](auto& r) {
  r.Field("lanKey", &I18NSdfText::lanKey);
});
const engine::RecordRegistration<I18NText> text("Localization.I18NText", [](auto& r) { r.Field("lanKey", &I18NText::lanKey); });
const engine::RecordRegistration<I18NFont> font("Localization.I18NFont", [](auto&) {});
const engine::RecordRegistration<I18NImage> image("Localization.I18NImage", [](auto&) {});

}  // namespace
}  // namespace Localization
