/*
 * Plays an endless grow-and-fade loop that is built anew each time the object is enabled.
 */
#include "battle/ui/EnergyFullEffect.h"

#include "engine/math/Vector3.h"
#include "runtime/tween/LoopType.h"
#include "runtime/tween/TransformTweens.h"
#include "runtime/tween/Tweens.h"
#include "runtime/tween/UiTweens.h"

namespace Vostrelin {

void EnergyFullEffect::Awake() { image = sceneObject()->GetComponent<engine::Image>(); }

void EnergyFullEffect::OnEnable() {
  // The old loop has no end of its own; left running, it would drive the same scale and alpha as
  // the new one.
  if (sequence) sequence->Kill(false);
  sequence = runtime::tween::NewSequence();
  transform()->SetLocalScale(engine::Vector3::One());
  sequence->Append(runtime::tween::Scale(transform(), 2.0f, 2));
  if (image) {
    // Full alpha is restored first, since an interrupted loop may have left the image partly
    // faded.
    engine::Color color = image->color();
    color.a = 1;
    image->SetColor(color);
    sequence->Insert(1, runtime::tween::Fade(engine::Ref<engine::Graphic>(image), 0, 1));
  }
  sequence->SetLoops(-1, runtime::tween::LoopType::Restart);
}

}  // namespace Vostrelin
