/*
 * Compares the x positions of a drag's start and end to choose an event, and ties the light's
 * endless fade to its enabled state.
 */
#include "game/widgets/ChapterWidgets.h"

#include "engine/math/Color.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/LoopType.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/UiTweens.h"

namespace Vostrelin {

void ChapterImage::OnBeginDrag(engine::PointerEventData& eventData) {
  startPoint_ = engine::Vector3(eventData.position.x, eventData.position.y, 0);
}

void ChapterImage::OnEndDrag(engine::PointerEventData& eventData) {
  if (startPoint_.x > eventData.position.x) {
    next.Invoke();
  } else {
    previous.Invoke();
  }
}

}  // namespace Vostrelin

void ChapterOnlyLight::OnEnable() {
  if (!lightImage) return;
  // The pulse loops without end, so an earlier one is killed first; otherwise two tweens would
  // drive the same alpha.
  runtime::tween::Kill(lightImage);
  lightImage->SetColor(engine::Color(1, 1, 1, 0));
  auto pulse = runtime::tween::Fade(lightImage, 1, kFadeSeconds);
  pulse->SetLoops(-1, runtime::tween::LoopType::Yoyo);
  pulse->SetEase(runtime::tween::Ease::InOutCubic);
}

void ChapterOnlyLight::OnDisable() {
  if (lightImage) runtime::tween::Kill(lightImage);
}
