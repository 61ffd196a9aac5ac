#pragma once
// How the localised components follow the manager's events: one handler per component and event,
// keyed by the component. The handler holds the component weakly: the static event must not own it
// (dropping the handler in its destroy callback would free it in the middle of its destroy), and a
// send already under way when it dies finds it absent. Unsubscribe when destroyed.

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/localization/LocalizationManager.h"

namespace Localization {

namespace detail {

// The live component behind a weak handle, or an empty Ref.
template <class C>
engine::Ref<C> Alive(const std::weak_ptr<engine::Object>& weak) {
  return engine::Ref<C>(std::dynamic_pointer_cast<C>(weak.lock()));
}

}  // namespace detail

// call(component, language) on every language switch while the component lives.
template <class C, class F>
void FollowLanguage(C* component, F call) {
  LocalizationManager::OnLanguageChanged.Add(LanguageChange::Handler(
      component, [weak = component->weak_from_this(), call](engine::SystemLanguage language) {
        if (engine::Ref<C> self = detail::Alive<C>(weak)) call(*self, language);
      }));
}

// call(component, record) every time the fonts are chosen while the component lives.
template <class C, class F>
void FollowFonts(C* component, F call) {
  LocalizationManager::OnFontChanged.Add(
      FontChange::Handler(component, [weak = component->weak_from_this(), call](const I18NFonts* font) {
        if (engine::Ref<C> self = detail::Alive<C>(weak)) call(*self, font);
      }));
}

inline void StopFollowing(const void* component) {
  LocalizationManager::OnLanguageChanged.Remove(LanguageChange::Handler(component, [](engine::SystemLanguage) {}));
  LocalizationManager::OnFontChanged.Remove(FontChange::Handler(component, [](const I18NFonts*) {}));
}

}  // namespace Localization
