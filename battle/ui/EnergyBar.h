#pragma once
// The energy bar: a vertically filled image with a handle at the fill's height, a full look
// (sprite, top) and a charging look, and the energy as text. A lack of energy shows a warning
// and shakes the bar about Z.

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ComponentSimplify.h"
#include "runtime/tween/Vibration.h"
#include "support/lang/Box.h"

namespace Vostrelin {

class EnergyBar : public BrimelFrame::ComponentSimplify {
 public:
  static constexpr float kShakeRandomness = 100;
  static constexpr const char* kBadArgument = "参数错误";

  float shakeTime = 1;
  float shakeStrength = 30;
  int vibrato = 5;
  engine::Ref<engine::RectTransform> handle;
  engine::Ref<engine::Image> fill;
  float height = 0;
  engine::Ref<engine::Sprite> fullSp;
  engine::Ref<engine::Sprite> chargeSp;
  engine::Ref<engine::SceneObject> fullTop;
  engine::Ref<engine::SceneObject> chargeTop;
  engine::Ref<engine::SceneObject> deficiencyEnergy;
  engine::Ref<engine::Text> textCurEnergy;
  float curEnergy = 0;
  bool isFull = false;

  void init();
  // obj: the energy and its maximum, a float list {cur, max}; anything else is logged and ignored.
  void EnergyChange(const support::lang::Box& obj);
  void EnergyNotEnough();

  // The shake of the last lack of energy.
  const std::shared_ptr<runtime::tween::Vibration>& shake() const { return shake_; }

 protected:
  void Awake() override;
  void OnBeforeDestroy() override {}

 private:
  void ShowFull(bool full);
  void PlaceHandle();

  std::shared_ptr<runtime::tween::Vibration> shake_;
};

}  // namespace Vostrelin
