/*
 * Edits an indexed triangle mesh and converts it to and from a flat triangle stream. Each method
 * that adds indices either checks them or derives them from the current vertex count, so every
 * stored index names an existing vertex; GetUIVertexStream relies on that and reads without
 * checking.
 */
#include "engine/ui/VertexHelper.h"

#include <string>

#include "support/lang/Exceptions.h"

namespace engine {

void VertexHelper::CheckVertex(int32_t index) const {
  if (index < 0 || index >= currentVertCount()) {
    throw support::lang::ArgumentOutOfRangeError("vertex index " + std::to_string(index) + " is outside the mesh");
  }
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int32_t index) const {
  CheckVertex(index);
  vertex = vertices_[static_cast<size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int32_t index) {
  CheckVertex(index);
  vertices_[static_cast<size_t>(index)] = vertex;
}

// Normal, tangent and the other uv sets keep the UIVertex defaults.
void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0) {
  UIVertex vertex;
  vertex.position = position;
  vertex.color = color;
  vertex.uv0 = uv0;
  vertices_.push_back(vertex);
}

// All three are checked before the insert, so a throw leaves no partial triangle behind.
void VertexHelper::AddTriangle(int32_t index0, int32_t index1, int32_t index2) {
  CheckVertex(index0);
  CheckVertex(index1);
  CheckVertex(index2);
  indices_.insert(indices_.end(), {index0, index1, index2});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
  const int32_t start = currentVertCount();
  vertices_.insert(vertices_.end(), quad.begin(), quad.end());
  indices_.insert(indices_.end(), {start, start + 1, start + 2, start + 2, start + 3, start});
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int32_t>& indices) {
  const int32_t start = currentVertCount();
  const auto count = static_cast<int32_t>(vertices.size());
  // Checked in full before anything is appended, so a throw leaves the mesh unchanged. Afterwards
  // indices are shifted: with 4 vertices present, index 2 is stored as 6.
  for (int32_t index : indices) {
    if (index < 0 || index >= count) {
      throw support::lang::ArgumentOutOfRangeError("index " + std::to_string(index) + " is outside the vertices given");
    }
  }
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int32_t index : indices) indices_.push_back(start + index);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  const int32_t start = currentVertCount();
  vertices_.insert(vertices_.end(), stream.begin(), stream.end());
  // Whole triangles only; a trailing partial triangle has vertices but no indices.
  const auto whole = static_cast<int32_t>(stream.size() - stream.size() % 3);
  for (int32_t i = 0; i < whole; ++i) indices_.push_back(start + i);
}

// Shared vertices are repeated: a quad of 4 vertices and 6 indices yields 6. To write an edited
// stream back, call Clear first, as adding appends.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  for (int32_t index : indices_) stream.push_back(vertices_[static_cast<size_t>(index)]);
}

}  // namespace engine
