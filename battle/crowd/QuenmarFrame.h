#pragma once
// One baked frame: a matrix per bone and the root motion from the previous frame (a direction as a
// rotation of forward and a length, and a turn). The inverse of the root bone's matrix is computed
// on first use and kept, whatever index later calls pass, as the baked data has one root.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

struct QuenmarFrame {
  std::vector<engine::Matrix4x4> matrices;
  engine::Quaternion rootMotionDeltaPositionQ = engine::Quaternion::Identity();
  float rootMotionDeltaPositionL = 0;
  engine::Quaternion rootMotionDeltaRotation = engine::Quaternion::Identity();

  // The identity when the frame has no matrix at rootBoneIndex (corrupt content).
  const engine::Matrix4x4& RootMotionInv(int32_t rootBoneIndex) const {
    if (!rootMotionInv_) {
      rootMotionInv_ = rootBoneIndex >= 0 && static_cast<std::size_t>(rootBoneIndex) < matrices.size()
                           ? matrices[static_cast<std::size_t>(rootBoneIndex)].Inverse()
                           : engine::Matrix4x4::Identity();
    }
    return *rootMotionInv_;
  }

 private:
  mutable std::optional<engine::Matrix4x4> rootMotionInv_;
};
