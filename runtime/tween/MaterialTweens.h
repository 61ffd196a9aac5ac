#pragma once
// Tweens of a material's named colour and float properties; without a name the colour is "_Color",
// the main colour most shaders read. They follow the rules of the UI shortcuts (UiTweens.h): the
// start value is read when the tween starts up, each tween is aimed at the material (Kill(material)
// finds it), and once the material is destroyed the tween stops without touching it.
//
// Every step goes through the material's setters, so it is recorded as a write. A property the
// material does not hold yet starts from what the material reads for it (clear, 0) and is created by
// the first step. An alpha fade writes only the alpha of the colour, keeping the colour's other
// channels as they are at each step.

#include <memory>
#include <string>

#include "engine/assets/Material.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "runtime/tween/Tweener.h"

namespace runtime::tween {

using MaterialRef = engine::Ref<engine::Material>;

inline constexpr const char* kMainColorProperty = "_Color";

std::shared_ptr<Tweener<engine::Color>> Color(const MaterialRef& target, engine::Color to, float duration);
std::shared_ptr<Tweener<engine::Color>> Color(const MaterialRef& target, engine::Color to, const std::string& property,
                                              float duration);
std::shared_ptr<Tweener<float>> Fade(const MaterialRef& target, float to, float duration);
std::shared_ptr<Tweener<float>> Fade(const MaterialRef& target, float to, const std::string& property, float duration);
std::shared_ptr<Tweener<float>> Float(const MaterialRef& target, float to, const std::string& property, float duration);

}  // namespace runtime::tween
