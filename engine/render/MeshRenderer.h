#pragma once
// A mesh's renderer, recorded: the materials of MaterialRenderer (the mesh comes from MeshFilter).

#include "engine/render/MaterialRenderer.h"

namespace engine {

class MeshRenderer : public MaterialRenderer {};

}  // namespace engine
