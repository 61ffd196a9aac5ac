/*
 * Builds tweens that read and write one named property of a material. Each is a getter and a
 * setter handed to To, then aimed at the material by Aimed. The overloads without a property name
 * pass on the main colour's name.
 */
#include "runtime/tween/MaterialTweens.h"

#include "runtime/tween/RefTarget.h"
#include "runtime/tween/Tweens.h"

namespace runtime::tween {

namespace {

// Returns the pointer it was given, because SetTargetRef yields only a plain Tween& and callers
// need the concrete tweener type.
template <class TweenPtr>
TweenPtr Aimed(TweenPtr tween, const MaterialRef& target) {
  SetTargetRef(*tween, target);
  return tween;
}

}  // namespace

std::shared_ptr<Tweener<engine::Color>> Color(const MaterialRef& target, engine::Color to, float duration) {
  return Color(target, to, kMainColorProperty, duration);
}

std::shared_ptr<Tweener<engine::Color>> Color(const MaterialRef& target, engine::Color to, const std::string& property,
                                              float duration) {
  // The lambdas hold their own copies of the reference and the name, as they run long after this
  // call has returned and the caller's string may be gone.
  return Aimed(To<engine::Color>([target, property] { return target->GetColor(property); },
                                 [target, property](engine::Color c) { target->SetColor(property, c); }, to, duration),
               target);
}

std::shared_ptr<Tweener<float>> Fade(const MaterialRef& target, float to, float duration) {
  return Fade(target, to, kMainColorProperty, duration);
}

std::shared_ptr<Tweener<float>> Fade(const MaterialRef& target, float to, const std::string& property, float duration) {
  return Aimed(To<float>([target, property] { return target->GetColor(property).a; },
                         [target, property](float a) {
                           // The colour is read again at each step, so a tween of its other
                           // channels can run alongside.
                           engine::Color c = target->GetColor(property);
                           c.a = a;
                           target->SetColor(property, c);
                         },
                         to, duration),
               target);
}

std::shared_ptr<Tweener<float>> Float(const MaterialRef& target, float to, const std::string& property, float duration) {
  return Aimed(To<float>([target, property] { return target->GetFloat(property); },
                         [target, property](float value) { target->SetFloat(property, value); }, to, duration),
               target);
}

}  // namespace runtime::tween
