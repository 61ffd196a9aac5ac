#pragma once
// A colour gradient across each glyph of a text: every glyph quad is cut along the gradient's
// direction at each colour key, and the edges take the keys' colours (multiplied into the text's
// own colour, or replacing it).

#include <vector>

#include "engine/math/Gradient.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

namespace UI::Extension {

class TextGradientColor : public engine::BaseMeshEffect {
 public:
  engine::Gradient gradientColor;
  bool isVertical = true;
  bool isMultiplyTextColor = false;

  void ModifyMesh(engine::VertexHelper& mesh) override;

  // The glyphs of a triangle stream (six vertices each) cut and coloured by the gradient; with
  // fewer than two colour keys the glyphs stay whole, coloured by the one key when there is one.
  static std::vector<engine::UIVertex> CutGlyphs(const std::vector<engine::UIVertex>& stream,
                                                 const engine::Gradient& gradient, bool vertical, bool multiply);
};

}  // namespace UI::Extension
