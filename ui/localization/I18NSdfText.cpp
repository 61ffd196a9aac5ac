/*
 * Looks up the key's string on each enable and language switch, so enabling again replaces what
 * SetText showed. A successful Setup captures the renderer and subscribes once.
 */
#include "ui/localization/I18NSdfText.h"

#include "engine/core/Log.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/ManagerEvents.h"

namespace Localization {

void I18NSdfText::OnEnable() {
  if (!_initialized) Setup();
  updateTranslation();
}

void I18NSdfText::Setup() {
  _text = GetComponent<engine::MeshText>();
  if (!_text) {
    engine::Log::Warning("I18NSdfText:" + sceneObject().GetName());
    // _initialized stays false, so the next enable tries again and OnDestroy has nothing to
    // unsubscribe.
    return;
  }
  _defaultFont = _text->font();
  _defaultLineSpacing = _text->lineSpacing();
  _defaultFontSize = _text->fontSize();
  _initialized = true;
  FollowLanguage(this, [](I18NSdfText& self, engine::SystemLanguage) { self.updateTranslation(); });
}

void I18NSdfText::OnDestroy() {
  if (_initialized) StopFollowing(this);
}

void I18NSdfText::updateTranslation() {
  if (_text) _text->SetText(LocalizationManager::Instance().GetStringFromKey(lanKey, ""));
}

void I18NSdfText::SetText(const std::string& str) {
  // A call may come before the first enable, when Setup has not found the renderer yet.
  if (!_text) _text = GetComponent<engine::MeshText>();
  if (!_text) return;
  _text->SetText(str);
  _text->SetEnabled(false);
  _text->SetEnabled(true);
}

}  // namespace Localization
