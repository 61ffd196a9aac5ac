/*
 * Binds properties of UI components to generic tweens. Each factory passes To a getter and a
 * setter that hold their own copy of the Ref, and To registers the tween with the default manager.
 * The result then goes through Aimed, directly or by way of Snapped, which ties the tween to its
 * component. The component is first read at start-up, not in these calls, unless From is used.
 */
#include "runtime/tween/UiTweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/tween/RefTarget.h"
#include "runtime/tween/Tweens.h"

namespace runtime::tween {

using engine::CanvasGroup;
using engine::Graphic;
using engine::Image;
using engine::Ref;
using engine::Vector2;

namespace {

// The tween is already registered when it gets here, but it first plays in a later update, so the
// target is set before any step dereferences the Ref. Returning the pointer with its own type lets
// callers go on configuring the tweener.
template <class TweenPtr, class T>
TweenPtr Aimed(TweenPtr tween, const Ref<T>& target) {
  SetTargetRef(*tween, target);
  return tween;
}

template <class TweenPtr, class T>
TweenPtr Snapped(TweenPtr tween, const Ref<T>& target, bool snapping) {
  tween->SetSnapping(snapping);
  return Aimed(std::move(tween), target);
}

// One axis of the anchored position; the other keeps whatever it is at each step.
std::shared_ptr<Tweener<float>> AnchorAxis(const RectRef& target, float Vector2::*axis, float to, float duration,
                                           bool snapping) {
  return Snapped(To<float>([target, axis] { return target->anchoredPosition().*axis; },
                           [target, axis](float value) {
                             // Read afresh at each step so that an X and a Y tween can share a
                             // rect: one writes 10 to x, the other 20 to y, and the rect ends at
                             // (10, 20). A position remembered from the start would undo the other
                             // axis.
                             Vector2 p = target->anchoredPosition();
                             p.*axis = value;
                             target->SetAnchoredPosition(p);
                           },
                           to, duration),
                 target, snapping);
}

}  // namespace

// Writes both axes at every step, so when an AnchorPosX or AnchorPosY tween runs on the same rect,
// the one stepped later in the frame decides the shared axis.
std::shared_ptr<Tweener<Vector2>> AnchorPos(const RectRef& target, Vector2 to, float duration, bool snapping) {
  return Snapped(To<Vector2>([target] { return target->anchoredPosition(); },
                             [target](Vector2 v) { target->SetAnchoredPosition(v); }, to, duration),
                 target, snapping);
}

std::shared_ptr<Tweener<float>> AnchorPosX(const RectRef& target, float to, float duration, bool snapping) {
  return AnchorAxis(target, &Vector2::x, to, duration, snapping);
}

std::shared_ptr<Tweener<float>> AnchorPosY(const RectRef& target, float to, float duration, bool snapping) {
  return AnchorAxis(target, &Vector2::y, to, duration, snapping);
}

std::shared_ptr<Tweener<Vector2>> SizeDelta(const RectRef& target, Vector2 to, float duration, bool snapping) {
  return Snapped(To<Vector2>([target] { return target->sizeDelta(); },
                             [target](Vector2 v) { target->SetSizeDelta(v); }, to, duration),
                 target, snapping);
}

// Within this namespace the plain name Color finds this function, so the type has to be written
// engine::Color.
std::shared_ptr<Tweener<engine::Color>> Color(const Ref<Graphic>& target, engine::Color to, float duration) {
  return Aimed(To<engine::Color>([target] { return target->color(); },
                                 [target](engine::Color c) { target->SetColor(c); }, to, duration),
               target);
}

std::shared_ptr<Tweener<float>> Fade(const Ref<Graphic>& target, float to, float duration) {
  return Aimed(To<float>([target] { return target->color().a; },
                         [target](float a) {
                           engine::Color c = target->color();
                           c.a = a;
                           target->SetColor(c);
                         },
                         to, duration),
               target);
}

std::shared_ptr<Tweener<float>> FillAmount(const Ref<Image>& target, float to, float duration) {
  // Without the clamp a linear fill from 0 to 1.5 would look full after two thirds of its duration
  // and then stand still. NaN is handled apart because std::clamp would hand it back unchanged.
  const float end = std::isnan(to) ? 0.0f : std::clamp(to, 0.0f, 1.0f);
  return Aimed(To<float>([target] { return target->fillAmount(); },
                         [target](float fill) { target->SetFillAmount(fill); }, end, duration),
               target);
}

std::shared_ptr<Tweener<float>> Fade(const Ref<CanvasGroup>& target, float to, float duration) {
  return Aimed(To<float>([target] { return target->alpha; }, [target](float a) { target->alpha = a; }, to, duration),
               target);
}

}  // namespace runtime::tween
