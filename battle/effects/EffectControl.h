#pragma once
// Switches listed objects on (or off, by `b`) when the object's particle system stops. The system
// is set at creation to call back when it stops; without one nothing is switched, and missing
// entries of the list are skipped.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/ObjectMessages.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

class EffectControl : public engine::Behaviour, public engine::ParticleMessages {
 public:
  std::vector<engine::Ref<engine::SceneObject>> T;
  bool b = false;

  void OnParticleSystemStopped() override;

 protected:
  void Awake() override;
};
