/*
 * Builds drop shadows and outlines by rewriting the graphic's mesh as a triangle stream. The
 * setters only store a value and mark the graphic's vertices dirty; the copies are made when the
 * mesh next passes through ModifyMesh. That method hands the stream to the virtual AddCopies,
 * where a shadow runs the shared routine once and an outline four times.
 */
#include "engine/ui/Shadow.h"

#include "engine/math/Mathf.h"

namespace engine {

void Shadow::Changed() {
  if (const Ref<Graphic> target = graphic()) target->SetVerticesDirty();
}

void Shadow::SetEffectColor(Color color) {
  effectColor_ = color;
  Changed();
}

void Shadow::SetEffectDistance(Vector2 distance) {
  effectDistance_ = {Mathf::Clamp(distance.x, -kMaxEffectDistance, kMaxEffectDistance),
                     Mathf::Clamp(distance.y, -kMaxEffectDistance, kMaxEffectDistance)};
  Changed();
}

void Shadow::SetUseGraphicAlpha(bool value) {
  useGraphicAlpha_ = value;
  Changed();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& stream, Color32 color, size_t start, size_t end, float x,
                         float y) const {
  stream.reserve(stream.size() + (end - start));
  for (size_t i = start; i < end; ++i) {
    UIVertex vertex = stream[i];
    stream.push_back(vertex);
    vertex.position.x += x;
    vertex.position.y += y;
    Color32 shade = color;
    // The alpha is read before the vertex is overwritten, so it is still the incoming one: effect
    // 128 on vertex 128 gives 16384 / 255 = 64.
    if (useGraphicAlpha_) shade.a = static_cast<uint8_t>((shade.a * stream[i].color.a) / 255);
    vertex.color = shade;
    stream[i] = vertex;
  }
}

void Shadow::AddCopies(std::vector<UIVertex>& stream) const {
  ApplyShadow(stream, Color32::FromColor(effectColor_), 0, stream.size(), effectDistance_.x, effectDistance_.y);
}

void Shadow::ModifyMesh(VertexHelper& mesh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream;
  mesh.GetUIVertexStream(stream);
  AddCopies(stream);
  // The stream already holds the original triangles, so keeping the old mesh would draw them
  // twice.
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(stream);
}

void Outline::AddCopies(std::vector<UIVertex>& stream) const {
  const Color32 color = Color32::FromColor(effectColor());
  const Vector2 d = effectDistance();
  const float offsets[4][2] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
  size_t start = 0;
  for (const auto& offset : offsets) {
    // Each pass starts at the unchanged copy the last one appended, so shadows are never shadowed
    // again. With 6 vertices the passes cover [0, 6), [6, 12), [12, 18) and [18, 24), and the
    // original ends at [24, 30).
    const size_t end = stream.size();
    ApplyShadow(stream, color, start, end, offset[0], offset[1]);
    start = end;
  }
}

}  // namespace engine
