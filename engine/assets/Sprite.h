#pragma once
// A rectangle of a texture drawn as a 2-D image.

#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Sprite final : public Asset {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;

  // pivot is normalised in the rect ((0.5, 0.5) is the centre).
  Sprite(std::string name, Ref<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = kDefaultPixelsPerUnit)
      : Asset(std::move(name)), texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

  const Ref<Texture2D>& GetTexture() const { return texture_; }
  const Rect& GetRect() const { return rect_; }
  // The pivot in texels from the rect's corner.
  Vector2 Pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
  const Vector2& NormalizedPivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // The size an image takes when set to its native size: the rect's size in texels.
  Vector2 NativeSize() const { return rect_.Size(); }

 private:
  Ref<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = kDefaultPixelsPerUnit;
};

}  // namespace engine
