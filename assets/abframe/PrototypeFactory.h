#pragma once
// One call for the hot-update code to get a shown effect object of a known kind, borrowed from the
// instance pool under "SceneTs" (and destroyable by the pool's ClearCache while pooled). Handing it
// back is the caller's task, through ObjectManager::ReleaseObject.

#include "assets/PrototypeType.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace Vostrelin {

class PrototypeFactory {
 public:
  PrototypeFactory() = delete;

  // The effect object, shown and then set active or not; null when its template is missing.
  static engine::tasks::Task<engine::Ref<engine::SceneObject>> GetPrototypeObj(PrototypeType prototypeType,
                                                                               bool active = true);

 private:
  static engine::tasks::Task<engine::Ref<engine::SceneObject>> InstancePrototypeObj(PrototypeType prototypeType);
};

}  // namespace Vostrelin
