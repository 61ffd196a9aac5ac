#pragma once
// Hands its object back to the instance pool when the engine destroys it, so the asset's reference
// is given back (and, with mReleaseAssets, the asset dropped at count 0). The instance is not pooled.

#include "engine/scene/Behaviour.h"

namespace BrimelFrame::ABFrame {

class AutoReleaseOnDestroy : public engine::Behaviour {
 public:
  bool mReleaseAssets = false;

 protected:
  void OnDestroy() override;
};

}  // namespace BrimelFrame::ABFrame
