/*
 * Registers the font records and their component under the field names that templates use, and on
 * start passes the component's lists to the manager. Start sets the flag and both font lists
 * before SwitchFonts, which reads them to choose the current language's fonts.
 */
#include "ui/localization/LocalizationFonts.h"

#include "engine/assets/TypeRegistry.h"
#include "ui/localization/LocalizationManager.h"

namespace Localization {
namespace {

const engine::RecordRegistration<I18NFonts> fontsRegistration("Localization.I18NFonts", [](auto& r) {
  r.Field("lang", &I18NFonts::lang).Field("font", &I18NFonts::font).Field("customLineSpacing", &I18NFonts::customLineSpacing);
  r.Field("lineSpacing", &I18NFonts::lineSpacing).Field("customFontSizeOffset", &I18NFonts::customFontSizeOffset);
  r.Field("fontSizeOffsetPercent", &I18NFonts::fontSizeOffsetPercent);
});

const engine::RecordRegistration<I18NSdfFonts> sdfFontsRegistration("Localization.I18NSdfFonts", [](auto& r) {
  r.Field("lang", &I18NSdfFonts::lang).Field("font", &I18NSdfFonts::font);
});

const engine::RecordRegistration<LocalizationFonts> componentRegistration("Localization.LocalizationFonts", [](auto& r) {
  r.Field("langFonts", &LocalizationFonts::langFonts).Field("langSdfFonts", &LocalizationFonts::langSdfFonts);
  r.Field("languages", &LocalizationFonts::languages);
});

}  // namespace

void LocalizationFonts::Start() {
  engine::Object::DontDestroyOnLoad(sceneObject());
  LocalizationManager& manager = LocalizationManager::Instance();
  // While this is false, SwitchFonts clears both chosen fonts and returns without raising the font
  // event.
  manager.useCustomFonts = true;
  manager.SetFonts(langFonts, langSdfFonts);
  // languageIndex keeps its value from the former list until the next SwitchLanguage or ReLoad.
  manager.SetLanguages(languages);
  manager.SwitchFonts();
}

}  // namespace Localization
