#pragma once
// A skinned mesh's renderer, recorded: the materials of MaterialRenderer and the mesh it deforms.
// Bones are not simulated, so the current pose is the shared mesh as stored.

#include <cstdint>

#include "engine/assets/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialRenderer.h"

namespace engine {

class SkinnedMeshRenderer : public MaterialRenderer {
 public:
  Ref<Mesh> sharedMesh;

  // Writes the current pose into the mesh, replacing what it held; without a shared mesh the mesh
  // becomes empty. An empty or destroyed mesh raises NullReferenceError.
  void BakeMesh(const Ref<Mesh>& mesh);
  // How many bakes were made, for tests of effects that bake at intervals.
  int32_t bakeCount() const { return bakes_; }

 private:
  int32_t bakes_ = 0;
};

}  // namespace engine
