#pragma once
// Floating battle hints on request, at most one per 0.7 s of real time for all types and targets
// together: a request inside that window is dropped, not delayed (also in the first 0.7 s after
// start-up, the window starting at 0). An unknown type logs "没有对应类型" and still takes the
// window. The hint is parented under "DamageParent" of the second canvas; a target that is gone
// or inactive once the template has loaded sends the instance straight back.

#include "battle/ui/HintBase.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"

namespace Vostrelin {

class GameHintFactory : public engine::Behaviour {
 public:
  static constexpr float kThrottleSeconds = 0.7f;
  static constexpr const char* kUnknownType = "没有对应类型";
  static constexpr const char* kNoHintParent = "DamageParent not found";

  static void GetGameHint(HintType type, const engine::Ref<engine::Transform>& tr);
  static void RecycleDamage(const engine::Ref<HintBase>& obj);

 private:
  static engine::tasks::Task<void> CreateHint(HintType type, engine::Ref<engine::Transform> tr);
  static engine::Ref<engine::RectTransform>& hintParent();
  static float m_timer;
};

}  // namespace Vostrelin
