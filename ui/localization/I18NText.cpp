/*
 * Runs two paths after one successful Setup: the string, written by an UpdateText task that waits
 * for the table, and the font, applied directly by ApplyFont. Enables and language switches start
 * the first, font choices the second, and OnDestroy ends the subscriptions.
 */
#include "ui/localization/I18NText.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/tasks/AliveAfter.h"
#include "engine/tasks/FrameWait.h"
#include "ui/localization/FontRecord.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/ManagerEvents.h"

namespace Localization {

void I18NText::OnEnable() {
  if (!_initialized) Setup();
  // Setup leaves the flag false when there is no text, so it is tested again.
  if (_initialized) UpdateText(engine::Ref<I18NText>(this)).Forget();
}

void I18NText::Setup() {
  _text = GetComponent<engine::Text>();
  if (!_text) {
    engine::Log::Warning("I18NText:" + sceneObject().GetName());
    return;
  }
  // Saved before ApplyFont below changes them; otherwise a record's size would become the base of
  // later offsets.
  _defaultFont = _text->font();
  _defaultLineSpacing = _text->lineSpacing();
  _defaultFontSize = _text->fontSize();
  _initialized = true;
  LocalizationManager& manager = LocalizationManager::Instance();
  if (manager.useCustomFonts) ApplyFont(manager.customFont ? &*manager.customFont : nullptr);
  FollowLanguage(this, [](I18NText& self, engine::SystemLanguage) { UpdateText(engine::Ref<I18NText>(&self)).Forget(); });
  FollowFonts(this, [](I18NText& self, const I18NFonts* record) { self.ApplyFont(record); });
}

void I18NText::OnDestroy() {
  if (_initialized) StopFollowing(this);
}

void I18NText::ApplyFont(const I18NFonts* record) {
  if (_text) ApplyFontRecord(*_text, record, {_defaultFont, _defaultLineSpacing, _defaultFontSize});
}

engine::tasks::Task<void> I18NText::UpdateText(engine::Ref<I18NText> self) {
  if (!self->_text) co_return;
  // A language without a table never loads: the wait then ends only with the component. The
  // condition and the wait are locals: g++ 12 destroys a capturing temporary inside a co_await
  // expression twice.
  std::function<bool()> loaded = [self] { return !self || LocalizationManager::Instance().MCurLanguageLoadOver(); };
  auto wait = engine::tasks::AliveAfter(self, engine::tasks::WaitUntil(std::move(loaded)));
  const bool alive = co_await wait;
  // The text can be destroyed while the component lives, so it is checked again after the wait.
  if (!alive || !self->_text) co_return;
  // The key and the language's string are read only now, so a change made during the wait is
  // shown.
  self->_text->SetText(LocalizationManager::Instance().GetStringFromKey(self->lanKey, ""));
}

void I18NText::SetText(const std::string& str) {
  if (!_text) _text = GetComponent<engine::Text>();
  if (!_text) return;
  _text->SetText(str);
  _text->SetEnabled(false);
  _text->SetEnabled(true);
}

}  // namespace Localization
