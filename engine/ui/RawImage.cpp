/*
 * Draws the rect as one quad with the uv rect's corners; a new texture dirties mesh and material,
 * a new uv rect just the mesh.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::SetTexture(Ref<Texture> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  SetAllDirty();
}

void RawImage::SetUvRect(Rect uvRect) {
  uvRect_ = uvRect;
  SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
  const Ref<RectTransform> rect = rectTransform();
  AddQuad(mesh, rect ? rect->rect() : Rect(), uvRect_.Min(), uvRect_.Max());
}

}  // namespace engine
