#pragma once
// How the localised components follow the manager's events: one handler per component and event,
// keyed by the component, holding a Ref to it so that a send already under way when it dies finds
// it absent instead of freed. Unsubscribe when destroyed.

#include "engine/core/Ref.h"
#include "ui/localization/LocalizationManager.h"

namespace Localization {

// call(component, language) on every language switch while the component lives.
template <class C, class F>
void FollowLanguage(C* component, F call) {
  LocalizationManager::OnLanguageChanged.Add(
      LanguageChange::Handler(component, [self = engine::Ref<C>(component), call](engine::SystemLanguage language) {
        if (self) call(*self, language);
      }));
}

// call(component, record) every time the fonts are chosen while the component lives.
template <class C, class F>
void FollowFonts(C* component, F call) {
  LocalizationManager::OnFontChanged.Add(
      FontChange::Handler(component, [self = engine::Ref<C>(component), call](const I18NFonts* font) {
        if (self) call(*self, font);
      }));
}

inline void StopFollowing(const void* component) {
  LocalizationManager::OnLanguageChanged.Remove(LanguageChange::Handler(component, [](engine::SystemLanguage) {}));
  LocalizationManager::OnFontChanged.Remove(FontChange::Handler(component, [](const I18NFonts*) {}));
}

}  // namespace Localization
