#pragma once
// Hands a mesh to the object's renderer; the mesh may be shared or the object's own.

#include "engine/assets/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshFilter : public Component {
 public:
  Ref<Mesh> mesh;
};

}  // namespace engine
