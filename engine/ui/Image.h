#pragma once
// A graphic showing a sprite (or a plain colour without one). Simple, sliced and tiled images draw
// the rect as one quad with the sprite's uv; a filled image draws the part fillAmount says along
// its fill method (horizontal and vertical cut the quad from the fill origin; radial fills are
// kept as settings and draw the whole quad). The fill amount is always within [0, 1].

#include <cstdint>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Fill origins of the horizontal and vertical methods.
  static constexpr int32_t kOriginLeft = 0;
  static constexpr int32_t kOriginRight = 1;
  static constexpr int32_t kOriginBottom = 0;
  static constexpr int32_t kOriginTop = 1;

  const Ref<Sprite>& sprite() const { return sprite_; }
  void SetSprite(Ref<Sprite> sprite);
  Type type() const { return type_; }
  void SetType(Type type);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  int32_t fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int32_t origin);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  float fillAmount() const;
  // Clamped to [0, 1] (NaN gives 0).
  void SetFillAmount(float amount);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value);

  // Sprite pixels per UI unit: the sprite's pixels per unit over the canvas's reference pixels
  // per unit (1 without a canvas or sprite).
  float pixelsPerUnit() const;
  // Sizes the rect to the sprite's rect in UI units, collapsing the anchors to anchorMin. Without
  // a sprite nothing changes.
  void SetNativeSize();

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  friend struct UiFields;

  Ref<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int32_t fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace engine
