#pragma once
// A child object that follows one exposed bone of a crowd member, for effects and hit points.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

class QuenmarPlayerJoint : public engine::Behaviour {
 public:
  void Init(int32_t boneIndex, std::string boneGUID);

  int32_t BoneIndex() const { return boneIndex_; }
  const std::string& BoneGUID() const { return boneGUID_; }
  // Reads as null once the joint's object is gone.
  const engine::Ref<engine::Transform>& Transform() const { return cachedTransform_; }

 protected:
  // Hides itself from the inspector (stored only) and keeps its transform.
  void Awake() override;

 private:
  friend struct QuenmarPlayerJointFields;

  int32_t boneIndex_ = 0;
  std::string boneGUID_;
  engine::Ref<engine::Transform> cachedTransform_;
};
