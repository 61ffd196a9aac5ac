/*
 * Turns energy values into the look of a bar. EnergyChange unpacks the pair, sets fill and text,
 * and lets PlaceHandle move the handle to match. isFull remembers which look is on, so sprites and
 * tops are swapped only when the bar becomes full or stops being full. EnergyNotEnough runs apart
 * from this and touches only the warning and the rotation.
 */
#include "battle/ui/EnergyBar.h"

#include <vector>

#include "battle/ui/AmountText.h"
#include "engine/math/Quaternion.h"
#include "framework/MyDebuger.h"
#include "framework/tool/SceneObjectExtension.h"
#include "runtime/tween/TransformTweens.h"
#include "support/lang/ToText.h"

namespace Vostrelin {

void EnergyBar::Awake() {
  // PlaceHandle multiplies by this height; until it is read the handle is put at 0.
  if (auto rect = transform().Cast<engine::RectTransform>()) height = rect->rect().height;
}

void EnergyBar::ShowFull(bool full) {
  if (fill) fill->SetSprite(full ? fullSp : chargeSp);
  if (full) {
    SceneObjectExtension::Show(fullTop);
    SceneObjectExtension::Hide(chargeTop);
  } else {
    SceneObjectExtension::Hide(fullTop);
    SceneObjectExtension::Show(chargeTop);
  }
}

void EnergyBar::PlaceHandle() {
  // The image clamps every fill it is given, so the handle never leaves the bar.
  if (handle && fill) handle->SetAnchoredPosition({0, fill->fillAmount() * height});
}

void EnergyBar::init() {
  ShowFull(true);
  curEnergy = 100;
  if (fill) fill->SetFillAmount(1);
  PlaceHandle();
  isFull = true;
}

void EnergyBar::EnergyChange(const support::lang::Box& obj) {
  // The pointer form of any_cast gives null for a wrong type instead of throwing.
  const auto* values = std::any_cast<std::vector<float>>(&obj);
  if (values == nullptr || values->size() < 2) {
    // The managed cast and index failures, as they read there.
    MyDebuger::Log(std::string(kBadArgument) +
                   (values == nullptr ? "Specified cast is not valid." : "Index was outside the bounds of the array."));
    return;
  }
  const float cur = (*values)[0];
  const float max = (*values)[1];
  curEnergy = cur;
  // Energy above the maximum is cut to it: {120, 100} is kept as 100. A pair {0, 0} also counts as
  // full, so it never reaches the division below.
  if (cur >= max) {
    curEnergy = max;
    if (isFull) return;
    isFull = true;
    ShowFull(true);
    if (fill) fill->SetFillAmount(1);
    if (textCurEnergy) textCurEnergy->SetText(support::lang::ToText(max));
  } else {
    if (isFull) {
      isFull = false;
      ShowFull(false);
    }
    // For {30, 100} the fill is 0.3, and the handle then sits at 0.3 of the height.
    if (fill) fill->SetFillAmount(cur / max);
    if (textCurEnergy) textCurEnergy->SetText(CeilingText(cur));
  }
  PlaceHandle();
}

void EnergyBar::EnergyNotEnough() {
  SceneObjectExtension::Show(deficiencyEnergy);
  // The callback runs after this method has returned, so it holds its own reference and tests it
  // before touching the bar.
  engine::Ref<EnergyBar> self(this);
  shake_ = runtime::tween::ShakeRotation(transform(), shakeTime, {0, 0, shakeStrength}, vibrato, kShakeRandomness, false);
  shake_->OnComplete([self] {
    if (!self) return;
    SceneObjectExtension::Hide(self->deficiencyEnergy);
    // Ends at no rotation, whatever angle the bar had before the shake.
    self->transform()->SetLocalRotation(engine::Quaternion::Identity());
  });
}

}  // namespace Vostrelin
