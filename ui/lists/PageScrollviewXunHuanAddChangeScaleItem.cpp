/*
 * Applies a colour to a set of images and a scale to a set of transforms, either at once or by
 * tween. Both ways first kill the tweens on those targets, so an older one cannot overwrite the
 * new look. Empty slots are skipped.
 */
#include "ui/lists/PageScrollviewXunHuanAddChangeScaleItem.h"

#include "runtime/tween/RefTarget.h"
#include "runtime/tween/TransformTweens.h"
#include "runtime/tween/UiTweens.h"

void PageScrollviewXunHuanAddChangeScaleItem::KillTweens() {
  for (const auto& image : m_colorImg) {
    if (image) runtime::tween::Kill(image);
  }
  for (const auto& scaled : m_ScaleTs) {
    if (scaled) runtime::tween::Kill(scaled);
  }
}

void PageScrollviewXunHuanAddChangeScaleItem::FunReset(engine::Vector3 scale, engine::Color color) {
  KillTweens();
  for (const auto& image : m_colorImg) {
    if (image) image->SetColor(color);
  }
  for (const auto& scaled : m_ScaleTs) {
    if (scaled) scaled->SetLocalScale(scale);
  }
}

void PageScrollviewXunHuanAddChangeScaleItem::FunChange(engine::Vector3 scale, engine::Color color, float moveSpeed) {
  KillTweens();
  // The same span as a page move at this speed: 2 gives half a second. The speed must not be zero.
  const float duration = 1 / moveSpeed;
  for (const auto& image : m_colorImg) {
    if (image) runtime::tween::Color(image, color, duration);
  }
  for (const auto& scaled : m_ScaleTs) {
    if (scaled) runtime::tween::Scale(scaled, scale, duration);
  }
}
