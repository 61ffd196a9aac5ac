/*
 * Colours glyphs by slicing their quads into bands and giving the band edges the gradient's key
 * colours, between which the renderer blends. ModifyMesh takes the triangle stream, clears the
 * mesh and refills it from CutGlyphs, which keeps no state and leaves its input unchanged. For
 * each quad it moves a start edge towards the end edge, one cut per inner key, so k keys (two or
 * more) produce k - 1 bands of six vertices.
 */
#include "ui/effects/TextGradientColor.h"

#include "engine/math/Color32.h"
#include "engine/math/Vector4.h"

namespace UI::Extension {

using engine::Color32;
using engine::UIVertex;

namespace {

// The operands widen to int, so the product fits; with 256 as divisor, 255 x 255 gives 254.
uint8_t Multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 256); }

Color32 Multiply(Color32 a, Color32 b) {
  return {Multiply(a.r, b.r), Multiply(a.g, b.g), Multiply(a.b, b.b), Multiply(a.a, b.a)};
}

void Colour(UIVertex& vertex, Color32 colour, bool multiply) {
  vertex.color = multiply ? Multiply(vertex.color, colour) : colour;
}

// Texture coordinates are interpolated along with positions, so a cut glyph still shows its own
// part of the font texture.
UIVertex Between(const UIVertex& a, const UIVertex& b, float t) {
  UIVertex v;
  v.position = engine::Vector3::LerpUnclamped(a.position, b.position, t);
  v.normal = engine::Vector3::LerpUnclamped(a.normal, b.normal, t);
  v.tangent = engine::Vector4::LerpUnclamped(a.tangent, b.tangent, t);
  v.color = Color32::LerpUnclamped(a.color, b.color, t);
  v.uv0 = engine::Vector4::LerpUnclamped(a.uv0, b.uv0, t);
  v.uv1 = engine::Vector4::LerpUnclamped(a.uv1, b.uv1, t);
  v.uv2 = engine::Vector4::LerpUnclamped(a.uv2, b.uv2, t);
  v.uv3 = engine::Vector4::LerpUnclamped(a.uv3, b.uv3, t);
  return v;
}

void AddTriangle(std::vector<UIVertex>& out, const UIVertex& a, const UIVertex& b, const UIVertex& c) {
  out.push_back(a);
  out.push_back(b);
  out.push_back(c);
}

}  // namespace

std::vector<UIVertex> TextGradientColor::CutGlyphs(const std::vector<UIVertex>& stream,
                                                   const engine::Gradient& gradient, bool vertical, bool multiply) {
  const auto& keys = gradient.ColorKeys();
  if (keys.size() < 2) {
    // One key would leave no triangles at all: the glyphs stay whole in its colour instead.
    std::vector<UIVertex> whole = stream;
    if (keys.size() == 1) {
      for (UIVertex& vertex : whole) Colour(vertex, Color32::FromColor(keys[0].color), multiply);
    }
    return whole;
  }
  std::vector<UIVertex> out;
  out.reserve(stream.size() / 6 * 6 * (keys.size() - 1));
  // Six vertices make one glyph; an incomplete group at the end is dropped.
  for (size_t i = 0; i + 5 < stream.size(); i += 6) {
    const UIVertex& topLeft = stream[i];
    const UIVertex& topRight = stream[i + 1];
    const UIVertex& bottomRight = stream[i + 2];
    // The quad's two triangles repeat two corners, so the fourth corner is at index 4, not 3.
    const UIVertex& bottomLeft = stream[i + 4];
    UIVertex start1 = topLeft;
    UIVertex start2 = vertical ? topRight : bottomLeft;
    UIVertex end1 = vertical ? bottomLeft : topRight;
    UIVertex end2 = bottomRight;
    for (size_t j = 0; j < keys.size(); ++j) {
      const Color32 key = Color32::FromColor(keys[j].color);
      if (j == 0) {
        Colour(start1, key, multiply);
        Colour(start2, key, multiply);
      } else if (j + 1 < keys.size()) {
        // The key time applies to what is left of the quad: inner keys at 0.25 and 0.5 cut at 0.25
        // and at 0.25 + 0.5 x 0.75 = 0.625.
        const float t = keys[j].time;
        const Color32 colour = Color32::FromColor(gradient.Evaluate(t));
        // Between the current start edge (the last cut) and the end edge, as specified.
        UIVertex split1 = Between(start1, end1, t);
        UIVertex split2 = Between(start2, end2, t);
        Colour(split1, colour, multiply);
        Colour(split2, colour, multiply);
        AddTriangle(out, start1, start2, split2);
        AddTriangle(out, split2, split1, start1);
        start1 = split1;
        start2 = split2;
      } else {
        // The last key colours the far edge whatever its time says, as the first does the near
        // edge.
        Colour(end1, key, multiply);
        Colour(end2, key, multiply);
        AddTriangle(out, start1, start2, end2);
        AddTriangle(out, end2, end1, start1);
      }
    }
  }
  return out;
}

void TextGradientColor::ModifyMesh(engine::VertexHelper& mesh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream;
  mesh.GetUIVertexStream(stream);
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(CutGlyphs(stream, gradientColor, isVertical, isMultiplyTextColor));
}

}  // namespace UI::Extension
