#pragma once
// Scales a background to cover the canvas: on a screen taller than 16:9 by the canvas height over
// 1920, otherwise by the canvas width over 1080 (local scale (s, s, 1)). The screen ratio is a
// floating division.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"

class ScaleBGImg : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::RectTransform> canvasRT;

 protected:
  void Awake() override;
  void Start() override;
};

// Keep their text or rect for others to read.
namespace Vostrelin {
class HeroSelectScaler : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> rectTransform;

 protected:
  void Awake() override { rectTransform = transform().Cast<engine::RectTransform>(); }
};
}  // namespace Vostrelin
