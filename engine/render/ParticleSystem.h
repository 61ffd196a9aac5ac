#pragma once
// A particle system and its renderer, recorded, not simulated: Play counts the plays; the renderer
// names the material its particles share (writing to it changes every user of that material).
//
// With no particles to wait for, a playing system that is stopped (or that a test finishes, as a
// system without loop ends by itself) is stopped at once and runs its stop action then: Disable
// deactivates its object, Destroy destroys it, Callback sends "particle system stopped" to every
// component of its object (ParticleMessages in engine/events), enabled or not, while the object is
// active. Stopping a system that is not playing does nothing.

#include <cstdint>

#include "engine/assets/Material.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Numbered as templates store them.
enum class ParticleSystemStopAction : int32_t { None = 0, Disable = 1, Destroy = 2, Callback = 3 };

class ParticleSystem : public Behaviour {
 public:
  // The stopped message's delivery, installed by the floor that owns message delivery (engine/events
  // sits above this folder); without it a Callback stop reaches nobody.
  using StoppedDelivery = int32_t (*)(const Ref<SceneObject>& object);
  static void InstallStoppedDelivery(StoppedDelivery delivery);

  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

  void Play() {
    ++plays_;
    playing_ = true;
  }
  void Stop();
  // Test hook: the system ran to its end by itself (no loop, the last particle died).
  void Finish() { Stop(); }

  bool isPlaying() const { return playing_; }
  bool isStopped() const { return !playing_; }
  int32_t playCount() const { return plays_; }
  // Stops of a playing system, each of which ran the stop action.
  int32_t stopCount() const { return stops_; }

 private:
  void RunStopAction();

  int32_t plays_ = 0;
  int32_t stops_ = 0;
  bool playing_ = false;
};

class ParticleSystemRenderer : public Behaviour {
 public:
  Ref<Material> sharedMaterial;
};

}  // namespace engine
