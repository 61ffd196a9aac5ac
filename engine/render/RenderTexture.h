#pragma once
// A texture that a camera renders into instead of the screen. Nothing is drawn; its size is what
// a camera aimed at it projects to.

#include <cstdint>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"

namespace engine {

class RenderTexture final : public Texture {
 public:
  // A size below 1 texel raises ArgumentOutOfRangeError.
  static Ref<RenderTexture> Create(int32_t width, int32_t height, int32_t depthBits = 24);

  int32_t depth() const { return depthBits_; }

  // The target that pixel reads come from; empty (or destroyed): the screen. One per world.
  static Ref<RenderTexture> active();
  static void SetActive(Ref<RenderTexture> target);

 private:
  RenderTexture(int32_t width, int32_t height, int32_t depthBits)
      : Texture("RenderTexture", width, height), depthBits_(depthBits) {}

  int32_t depthBits_;
};

}  // namespace engine
