#pragma once
// One bone of a baked skeleton: its bind pose, its place in the hierarchy and whether a joint
// object follows it. The bind pose's inverse is computed on first use and kept.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/scene/Transform.h"

struct QuenmarBone {
  engine::Ref<engine::Transform> transform;  // the baked model's bone, bake side only
  engine::Matrix4x4 bindpose = engine::Matrix4x4::Identity();
  int32_t parentBoneIndex = -1;
  std::vector<int32_t> childrenBonesIndices;
  engine::Matrix4x4 animationMatrix = engine::Matrix4x4::Identity();
  std::string name;
  std::string guid;
  bool isExposed = false;

  const engine::Matrix4x4& BindposeInv() const {
    if (!bindposeInv_) bindposeInv_ = bindpose.Inverse();
    return *bindposeInv_;
  }

 private:
  mutable std::optional<engine::Matrix4x4> bindposeInv_;
};
