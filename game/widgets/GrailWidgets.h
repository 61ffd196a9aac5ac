#pragma once
// The grail panel's swipe, sent on the bus as a roll to the next or previous grail, and the grail
// skill particle that hands its object back to the instance pool when it stops.

#include "engine/events/ObjectMessages.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/Behaviour.h"

namespace Vostrelin {

// A swipe longer than 20 screen units sends ChangeGrailRoll with false for a swipe to the right,
// true for one to the left.
class GrailPanelRoller : public engine::Behaviour, public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
 public:
  static constexpr float kMinSwipe = 20.0f;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 private:
  float xPos_ = 0;
};

// Its particle system's stop action must be Callback, so that the stop reaches it.
class GodEquipSkilElParGo : public engine::Behaviour, public engine::ParticleMessages {
 public:
  void OnParticleSystemStopped() override;
};

}  // namespace Vostrelin
