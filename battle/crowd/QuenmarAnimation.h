#pragma once
// A baked crowd animation (a settings asset the baking tool writes): the skeleton, the clips, the
// size of the matrix texture and the LOD bands with their meshes.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/crowd/QuenmarBone.h"
#include "battle/crowd/QuenmarClip.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"

class QuenmarAnimation : public engine::SettingsAsset {
 public:
  std::string guid;
  std::string name;
  std::vector<QuenmarBone> bones;
  int32_t rootBoneIndex = 0;
  std::vector<QuenmarClip> clips;
  engine::Bounds bounds;
  int32_t textureWidth = 0;
  int32_t textureHeight = 0;
  std::vector<float> lodDistances;
  std::vector<engine::Ref<engine::Mesh>> lodMeshes;
  float sphereRadius = 1;
};
