/*
 * Saves a toolkit text's settings once, on the first enable, then reapplies fonts each time
 * FollowFonts calls back. The toolkit text follows the record passed in, while the mesh text takes
 * its font from the manager.
 */
#include "ui/localization/I18NFont.h"

#include "engine/core/Log.h"
#include "ui/localization/FontRecord.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/ManagerEvents.h"

namespace Localization {

void I18NFont::OnEnable() {
  if (!_initialized) Setup();
}

void I18NFont::Setup() {
  _text = GetComponent<engine::Text>();
  _meshText = GetComponent<engine::MeshText>();
  if (_text || _meshText) {
    FollowFonts(this, [](I18NFont& self, const I18NFonts* record) { self.ApplyFont(record); });
    subscribed_ = true;
  } else {
    engine::Log::Warning("I18NFont:" + sceneObject().GetName());
  }
  if (_text) {
    // These must be read before ApplyFont below, or a record's font and size would be saved as the
    // text's own.
    _defaultFont = _text->font();
    _defaultLineSpacing = _text->lineSpacing();
    _defaultFontSize = _text->fontSize();
  }
  LocalizationManager& manager = LocalizationManager::Instance();
  if (manager.useCustomFonts) ApplyFont(manager.customFont ? &*manager.customFont : nullptr);
  _initialized = true;
}

void I18NFont::OnDestroy() {
  // Tests subscribed_, because _initialized is also set when neither text was found.
  if (subscribed_) StopFollowing(this);
}

// Only the texts that exist are touched: an object may carry either kind alone.
void I18NFont::ApplyFont(const I18NFonts* record) {
  if (_text) ApplyFontRecord(*_text, record, {_defaultFont, _defaultLineSpacing, _defaultFontSize});
  const LocalizationManager& manager = LocalizationManager::Instance();
  if (_meshText && manager.customSdfFont && manager.customSdfFont->font) _meshText->SetFont(manager.customSdfFont->font);
}

}  // namespace Localization
