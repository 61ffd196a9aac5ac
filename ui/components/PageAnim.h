#pragma once
// Animation-event relay of a page turn: OnAnimEndCallBack invokes OnAnimEnd's listeners.

#include "engine/events/AnimationEventReceiver.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ListenerList.h"

namespace Vostrelin {

class PageAnim : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  engine::ListenerList<> OnAnimEnd;

  void OnAnimEndCallBack() { OnAnimEnd.Invoke(); }
  bool ReceiveAnimationEvent(std::string_view functionName, const engine::AnimationEventArgument& argument) override;
};

}  // namespace Vostrelin
