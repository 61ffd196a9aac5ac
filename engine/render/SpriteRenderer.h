#pragma once
// Draws a sprite on its scene object. Nothing is drawn: the sprite, its sliced size and the enabled
// flag are state that the system and tests read.

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class SpriteRenderer : public Behaviour {
 public:
  Ref<Sprite> sprite;
  // The drawn size of a sliced or tiled sprite, in world units.
  Vector2 size{1, 1};
};

}  // namespace engine
