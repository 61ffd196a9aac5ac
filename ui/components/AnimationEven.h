#pragma once
// Animation-event relay of the lucky-draw effect: TurnPlay hides the draw panel and opens the
// acquire-effect view (a hot view, not awaited: a failed open is logged); ShowGame activates T when
// it is set.

#include "engine/core/Ref.h"
#include "engine/events/AnimationEventReceiver.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

class AnimationEven : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  engine::Ref<engine::SceneObject> T;

  void TurnPlay();
  void ShowGame();
  bool ReceiveAnimationEvent(std::string_view functionName, const engine::AnimationEventArgument& argument) override;
};
