#pragma once
// The glow of a full energy bar: on every activation it grows from 1 to 2 over 2 s while its image
// fades out in the second half, again and again.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "runtime/tween/Sequence.h"

namespace Vostrelin {

class EnergyFullEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;
  std::shared_ptr<runtime::tween::Sequence> sequence;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace Vostrelin
