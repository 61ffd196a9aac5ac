#pragma once
// Triangle mesh data: vertices with optional normals and texture coordinates, index triples.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh final : public Asset {
 public:
  explicit Mesh(std::string name = {}) : Asset(std::move(name)) {}

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int32_t> triangles;

  int32_t VertexCount() const { return static_cast<int32_t>(vertices.size()); }
};

}  // namespace engine
