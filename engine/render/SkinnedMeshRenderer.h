#pragma once
// A skinned mesh's renderer, recorded: the materials of MaterialRenderer.

#include "engine/render/MaterialRenderer.h"

namespace engine {

class SkinnedMeshRenderer : public MaterialRenderer {};

}  // namespace engine
