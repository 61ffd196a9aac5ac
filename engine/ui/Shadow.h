#pragma once
// A drop shadow: a copy of the mesh drawn first, moved by the effect distance, in the effect
// colour. The shadow routine works on a triangle stream: for each vertex of [start, end) it
// appends an unchanged copy at the end, then overwrites the vertex in place with the offset
// position and the effect colour (with use-graphic-alpha, the effect alpha × the vertex's alpha /
// 255 in whole numbers); so the original mesh ends last and draws on top. Distances are held
// within ±600.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class Shadow : public BaseMeshEffect {
 public:
  static constexpr float kMaxEffectDistance = 600;

  Color effectColor() const { return effectColor_; }
  void SetEffectColor(Color color);
  Vector2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 distance);
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool value);

  void ModifyMesh(VertexHelper& mesh) override;

 protected:
  // The shadow routine on [start, end) of the stream.
  void ApplyShadow(std::vector<UIVertex>& stream, Color32 color, size_t start, size_t end, float x, float y) const;
  // The copies a shadow makes of a stream; an outline makes four.
  virtual void AddCopies(std::vector<UIVertex>& stream) const;

 private:
  friend struct UiFields;

  void Changed();

  Color effectColor_{0, 0, 0, 0.5f};
  Vector2 effectDistance_{1, -1};
  bool useGraphicAlpha_ = true;
};

// Four shadows, one towards each diagonal: (x, y), (x, -y), (-x, y), (-x, -y), each of the mesh
// as it came in.
class Outline : public Shadow {
 protected:
  void AddCopies(std::vector<UIVertex>& stream) const override;
};

}  // namespace engine
