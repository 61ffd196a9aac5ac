/*
 * Uses the name of the sprite now showing as the lookup key, and starts a separate Swap task on
 * each enable and language switch. Setup must run first, since it finds the renderer that Swap
 * reads.
 */
#include "ui/localization/I18NSpriteRenderer.h"

#include "engine/tasks/AliveAfter.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/ManagerEvents.h"

namespace Localization {

void I18NSpriteRenderer::OnEnable() {
  if (!_initialized) Setup();
  Swap(engine::Ref<I18NSpriteRenderer>(this)).Forget();
}

void I18NSpriteRenderer::Setup() {
  _img = GetComponent<engine::SpriteRenderer>();
  _initialized = true;
  FollowLanguage(this, [](I18NSpriteRenderer& self, engine::SystemLanguage) {
    Swap(engine::Ref<I18NSpriteRenderer>(&self)).Forget();
  });
}

void I18NSpriteRenderer::OnDestroy() {
  if (_initialized) StopFollowing(this);
}

engine::tasks::Task<void> I18NSpriteRenderer::Swap(engine::Ref<I18NSpriteRenderer> self) {
  engine::Ref<engine::SpriteRenderer> renderer = self->_img;
  if (!renderer || !renderer->sprite) co_return;
  const std::string name = renderer->sprite.GetName();
  auto wait = engine::tasks::AliveAfter(self, LocalizationManager::Instance().GetSpriteFromKey(name));
  auto found = co_await wait;
  // The result is empty when the component died and holds null when no sprite was found; the
  // renderer is checked again because it can be destroyed on its own during the wait.
  if (!found || !*found || !renderer) co_return;
  renderer->sprite = *found;
}

}  // namespace Localization
