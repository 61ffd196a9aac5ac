#pragma once
// Swaps the sprite of the sprite renderer on its object for the current language's sprite of the
// same name (from the manager's language folders), on enable and on every language switch. A sprite
// the manager cannot find leaves the current one.

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

namespace Localization {

class I18NSpriteRenderer : public engine::Behaviour {
 public:
  bool _initialized = false;
  engine::Ref<engine::SpriteRenderer> _img;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Setup();
  // Fire-and-forget; ends without touching anything when the component or renderer died meanwhile.
  static engine::tasks::Task<void> Swap(engine::Ref<I18NSpriteRenderer> self);
};

}  // namespace Localization
