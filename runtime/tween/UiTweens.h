#pragma once
// Tweens of the UI toolkit's values: the anchored position and size of a UI rect, a graphic's
// colour and alpha (images and texts), an image's fill and a canvas group's alpha. They follow the
// rules of the transform shortcuts (TransformTweens.h): the start value is read when the tween
// starts up, each tween is aimed at the component it writes (Kill(image), Kill(rect) find it; a
// rect is its object's transform, so Kill(transform) finds rect tweens too), and once that
// component is destroyed the tween stops without touching it and without callbacks.
//
// An alpha tween writes only the alpha, keeping whatever colour the graphic has at each step; a
// colour tween writes all four channels. A fill tween's end is clamped to [0, 1], as the image
// clamps every fill it is given.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "runtime/tween/Tweener.h"

namespace runtime::tween {

using RectRef = engine::Ref<engine::RectTransform>;

std::shared_ptr<Tweener<engine::Vector2>> AnchorPos(const RectRef& target, engine::Vector2 to, float duration,
                                                    bool snapping = false);
std::shared_ptr<Tweener<float>> AnchorPosX(const RectRef& target, float to, float duration, bool snapping = false);
std::shared_ptr<Tweener<float>> AnchorPosY(const RectRef& target, float to, float duration, bool snapping = false);
std::shared_ptr<Tweener<engine::Vector2>> SizeDelta(const RectRef& target, engine::Vector2 to, float duration,
                                                    bool snapping = false);

// Images and texts alike.
std::shared_ptr<Tweener<engine::Color>> Color(const engine::Ref<engine::Graphic>& target, engine::Color to,
                                              float duration);
std::shared_ptr<Tweener<float>> Fade(const engine::Ref<engine::Graphic>& target, float to, float duration);
std::shared_ptr<Tweener<float>> FillAmount(const engine::Ref<engine::Image>& target, float to, float duration);

std::shared_ptr<Tweener<float>> Fade(const engine::Ref<engine::CanvasGroup>& target, float to, float duration);

}  // namespace runtime::tween
