#pragma once
// A graphic showing a texture (a render target, a photo) through a uv rect, without a sprite.

#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  const Ref<Texture>& texture() const { return texture_; }
  void SetTexture(Ref<Texture> texture);
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect uvRect);

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  friend struct UiFields;

  Ref<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
