/*
 * Rebuilds the image as a strip of four triangles around the origin, with the middle column at x =
 * 0 sharing its two vertices between the left and right halves.
 */
#include "ui/effects/MultiVertImage.h"

#include "engine/math/Color32.h"
#include "engine/scene/RectTransform.h"

void MultiVertImage::OnPopulateMesh(engine::VertexHelper& mesh) {
  mesh.Clear();
  const engine::Ref<engine::RectTransform> rect = rectTransform();
  // Without a rect the size is zero: six vertices are still added, all at the origin.
  const engine::Vector2 size = rect ? rect->rect().Size() : engine::Vector2::Zero();
  const float w = size.x / 2;
  const float h = size.y / 2;
  const engine::Color32 colour = engine::Color32::FromColor(color());
  mesh.AddVert({-w, -h, 0}, colour, {0, 0, 0, 0});
  mesh.AddVert({-w, h, 0}, colour, {0, 1, 0, 0});
  mesh.AddVert({0, -h, 0}, colour, {0.5f, 0, 0, 0});
  mesh.AddVert({0, h, 0}, colour, {0.5f, 1, 0, 0});
  mesh.AddVert({w, -h, 0}, colour, {1, 0, 0, 0});
  mesh.AddVert({w, h, 0}, colour, {1, 1, 0, 0});
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(1, 2, 3);
  mesh.AddTriangle(2, 3, 4);
  mesh.AddTriangle(3, 4, 5);
}
