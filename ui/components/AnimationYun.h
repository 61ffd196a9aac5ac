#pragma once
// Animation-event relay: ShowObject activates T when it is set.

#include "engine/core/Ref.h"
#include "engine/events/AnimationEventReceiver.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

class AnimationYun : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  engine::Ref<engine::SceneObject> T;

  void ShowObject();
  bool ReceiveAnimationEvent(std::string_view functionName, const engine::AnimationEventArgument& argument) override;
};
