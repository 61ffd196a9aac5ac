#include "battle/effects/EffectControl.h"

#include "engine/render/ParticleSystem.h"

void EffectControl::Awake() {
  if (engine::Ref<engine::ParticleSystem> particles = GetComponent<engine::ParticleSystem>()) {
    particles->stopAction = engine::ParticleSystemStopAction::Callback;
  }
}

void EffectControl::OnParticleSystemStopped() {
  // A copy: switching an object on may run callbacks that edit the list.
  const std::vector<engine::Ref<engine::SceneObject>> objects = T;
  for (const engine::Ref<engine::SceneObject>& object : objects) {
    if (object) object->SetActive(b);
  }
}
