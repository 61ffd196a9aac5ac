#pragma once
// The loading page: at start its rectangle becomes a 9:16 portrait as tall as the screen.

#include "engine/scene/Behaviour.h"

namespace BrimelFrame::Startup {

class LoadingPage : public engine::Behaviour {
 public:
  static constexpr float kPortraitAspect = 1.7777778f;

 protected:
  void Start() override;
};

}  // namespace BrimelFrame::Startup
