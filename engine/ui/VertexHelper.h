#pragma once
// The mesh a graphic builds in its populate hook and mesh effects change afterwards: vertices and
// triangle indices. A triangle stream is the vertices of each triangle in turn (three per
// triangle), as effects read and write meshes.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int32_t currentVertCount() const { return static_cast<int32_t>(vertices_.size()); }
  int32_t currentIndexCount() const { return static_cast<int32_t>(indices_.size()); }

  // ArgumentOutOfRangeError outside [0, currentVertCount).
  void PopulateUIVertex(UIVertex& vertex, int32_t index) const;
  void SetUIVertex(const UIVertex& vertex, int32_t index);

  void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
  void AddVert(Vector3 position, Color32 color, Vector4 uv0);
  // Indices must name vertices already added (ArgumentOutOfRangeError otherwise).
  void AddTriangle(int32_t index0, int32_t index1, int32_t index2);
  // Four corners in order; triangles 0 1 2 and 2 3 0 of them.
  void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
  // Vertices and indices into them (counted from the first of these vertices).
  void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int32_t>& indices);
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
  // Replaces stream with the triangle stream of the mesh.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<int32_t>& indices() const { return indices_; }

 private:
  void CheckVertex(int32_t index) const;

  std::vector<UIVertex> vertices_;
  std::vector<int32_t> indices_;
};

}  // namespace engine
