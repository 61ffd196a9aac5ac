/*
 * Copies the shared mesh's geometry into the caller's mesh, or clears that mesh when there is no
 * shared one; either way counts as a bake.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void SkinnedMeshRenderer::BakeMesh(const Ref<Mesh>& mesh) {
  Mesh& target = *mesh;
  if (const Mesh* pose = sharedMesh.Get()) {
    target.vertices = pose->vertices;
    target.normals = pose->normals;
    target.uv = pose->uv;
    target.triangles = pose->triangles;
  } else {
    target.vertices.clear();
    target.normals.clear();
    target.uv.clear();
    target.triangles.clear();
  }
  ++bakes_;
}

}  // namespace engine
