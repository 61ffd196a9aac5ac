/*
 * Stores which bone a joint follows and caches its own transform.
 */
#include "battle/crowd/QuenmarPlayerJoint.h"

void QuenmarPlayerJoint::Init(int32_t boneIndex, std::string boneGUID) {
  boneIndex_ = boneIndex;
  boneGUID_ = std::move(boneGUID);
}

void QuenmarPlayerJoint::Awake() { cachedTransform_ = transform(); }
