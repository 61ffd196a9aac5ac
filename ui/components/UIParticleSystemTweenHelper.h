#pragma once
// Fades the particles below its object together: others animate `alpha`, and each frame in which
// it is above 0 and has changed, the alpha is written into the shared material of every particle
// renderer found at start (inactive ones included) that still exists: "_Color_Water" when the
// material has it, then "_TintColor", or else "_Color". A destroyed renderer is skipped.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

// The renderers found at start and the alpha values their materials had then.
struct ParticleSystemAlpha {
  std::vector<engine::Ref<engine::ParticleSystemRenderer>> mPsr;
  std::vector<float> mAlphas1;  // "_TintColor", else "_Color"
  std::vector<float> mAlphas2;  // "_Color_Water"
};

class UIParticleSystemTweenHelper : public engine::Behaviour {
 public:
  float alpha = 0;
  float lastAlpha = -1;
  std::vector<ParticleSystemAlpha> _parcolorList;

  void ResetAlpha() { alpha = 1; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override { std::vector<ParticleSystemAlpha>().swap(_parcolorList); }
};
