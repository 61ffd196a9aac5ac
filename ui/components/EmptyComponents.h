#pragma once
// Components that templates carry for their type alone: markers, settings holders and the
// end-of-timeline hook.

#include "engine/events/AnimationEventReceiver.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Vostrelin {

class TimeLineEvent : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  // The end of a timeline: nothing to do.
  void OnPlayEnd() {}
  bool ReceiveAnimationEvent(std::string_view functionName, const engine::AnimationEventArgument& argument) override;
};

class DecompositionMaskScaler : public engine::Behaviour {};

// Where a flying item starts and how fast it shrinks, grows and flies; read by others.
class ScalEularRecord : public engine::Behaviour {
 public:
  engine::Vector3 m_Pos;
  engine::Vector3 m_Eular;
  engine::Vector3 m_Scal;
  float m_ScalReduceDuring = 0.5f;
  float m_ScalLargeDuring = 0.5f;
  float m_FlySpeed = 7;
};

}  // namespace Vostrelin

namespace BrimelFrame::UI {

class UIProfileTool : public engine::Behaviour {};

}  // namespace BrimelFrame::UI
