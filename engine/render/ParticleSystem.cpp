/*
 * Turns the stop of a playing system into one stop action on its scene object; the Callback action
 * goes through a process-wide function pointer that has to be installed beforehand.
 */
#include "engine/render/ParticleSystem.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<ParticleSystem::StoppedDelivery> stoppedDelivery{nullptr};

}  // namespace

void ParticleSystem::InstallStoppedDelivery(StoppedDelivery delivery) { stoppedDelivery.store(delivery); }

void ParticleSystem::Stop() {
  if (!playing_) return;
  // Cleared before the action runs, so a Stop made from inside that action returns at once instead
  // of recursing.
  playing_ = false;
  ++stops_;
  RunStopAction();
}

void ParticleSystem::RunStopAction() {
  const Ref<SceneObject> object = sceneObject();
  if (!object) return;
  switch (stopAction) {
    case ParticleSystemStopAction::None:
      return;
    case ParticleSystemStopAction::Disable:
      object->SetActive(false);
      return;
    case ParticleSystemStopAction::Destroy:
      Object::Destroy(object.Get());
      return;
    case ParticleSystemStopAction::Callback:
      if (StoppedDelivery delivery = stoppedDelivery.load()) delivery(object);
      return;
  }
}

}  // namespace engine
