#pragma once
// Bridges of the object's particle system.

#include "engine/events/ObjectMessages.h"
#include "framework/selfhot/AbstractNormalInvoker.h"

namespace BrimelFrame::SelfHotRuntime {

class ParticleSystemStopInvoker : public AbstractNormalInvoker, public engine::ParticleMessages {
 public:
  void OnParticleSystemStopped() override { Invoke(); }
};

// Its particles met a trigger volume.
class ParticleTriggerInvoker : public AbstractNormalInvoker, public engine::ParticleMessages {
 public:
  void OnParticleTrigger() override { Invoke(); }
};

}  // namespace BrimelFrame::SelfHotRuntime
