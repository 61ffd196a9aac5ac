#pragma once
// A particle system and its renderer, recorded, not simulated: Play counts the plays; the renderer
// names the material its particles share (writing to it changes every user of that material).

#include <cstdint>

#include "engine/assets/Material.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class ParticleSystem : public Behaviour {
 public:
  void Play() {
    ++plays_;
    playing_ = true;
  }
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int32_t playCount() const { return plays_; }

 private:
  int32_t plays_ = 0;
  bool playing_ = false;
};

class ParticleSystemRenderer : public Behaviour {
 public:
  Ref<Material> sharedMaterial;
};

}  // namespace engine
