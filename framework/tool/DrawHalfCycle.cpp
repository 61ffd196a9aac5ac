#include "framework/tool/DrawHalfCycle.h"

#include <memory>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

void DrawHalfCycle::Start() {
  meshFilter_ = GetComponent<engine::MeshFilter>();
  mesh_ = engine::Ref<engine::Mesh>(std::make_shared<engine::Mesh>());
  meshFilter_->mesh = mesh_;
}

void DrawHalfCycle::Update() {
  std::vector<Vector3> vertices;
  std::vector<int32_t> triangles;
  std::vector<Vector2> uv;
  // A segment count that would make no arc (or a list of negative size) makes no mesh; the
  // count is bounded so that the lists fit in memory and their indices in int32.
  if (Segments > 0 && Segments <= kMaxSegments) {
    const size_t segments = static_cast<size_t>(Segments);
    vertices.resize(2 * segments + 2);
    const float angle = angleDegree * Mathf::Deg2Rad;
    for (int32_t k = 0; k <= Segments; ++k) {
      const float a = angle - static_cast<float>(k) * angle / static_cast<float>(Segments);
      vertices[static_cast<size_t>(2 * k)] = {Mathf::Cos(a) * Radius, InnerRadius, Mathf::Sin(a) * Radius};
    }
    for (int32_t k = 0; k < Segments; ++k) {
      const int32_t v = 2 * k;
      triangles.insert(triangles.end(), {v, v + 3, v + 1, v + 2, v + 3, v});
    }
    for (const Vector3& vertex : vertices) uv.push_back({vertex.x / Radius * 0.5f + 0.5f, vertex.z / Radius * 0.5f + 0.5f});
  }
  mesh_->vertices = std::move(vertices);
  mesh_->triangles = std::move(triangles);
  mesh_->uv = std::move(uv);
  const Vector3 euler = transform()->eulerAngles();
  transform()->SetEulerAngles({euler.x, angleDegree * 0.5f - 90, euler.z});
}
