#include "ui/localization/I18NSpriteRenderer.h"

#include "engine/tasks/AliveAfter.h"
#include "ui/localization/LocalizationManager.h"

namespace Localization {

void I18NSpriteRenderer::OnEnable() {
  if (!_initialized) Setup();
  Swap(engine::Ref<I18NSpriteRenderer>(this)).Forget();
}

void I18NSpriteRenderer::Setup() {
  _img = GetComponent<engine::SpriteRenderer>();
  _initialized = true;
  LocalizationManager::OnLanguageChanged.Add(
      LanguageChange::Handler(this, [self = engine::Ref<I18NSpriteRenderer>(this)](engine::SystemLanguage) {
        if (self) Swap(self).Forget();
      }));
}

void I18NSpriteRenderer::OnDestroy() {
  if (_initialized) LocalizationManager::OnLanguageChanged.Remove(LanguageChange::Handler(this, [](engine::SystemLanguage) {}));
}

engine::tasks::Task<void> I18NSpriteRenderer::Swap(engine::Ref<I18NSpriteRenderer> self) {
  engine::Ref<engine::SpriteRenderer> renderer = self->_img;
  if (!renderer || !renderer->sprite) co_return;
  const std::string name = renderer->sprite.GetName();
  auto found = co_await engine::tasks::AliveAfter(self, LocalizationManager::Instance().GetSpriteFromKey(name));
  if (!found || !*found || !renderer) co_return;
  renderer->sprite = *found;
}

}  // namespace Localization
