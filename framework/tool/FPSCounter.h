#pragma once
// Sets the app's frame rate at start: vertical sync off, then the target rate.

#include <cstdint>

#include "framework/ComponentSingleton.h"

namespace BrimelFrame::Tool {

class FPSCounter : public ComponentSingleton<FPSCounter> {
 public:
  int32_t m_TagetFrameRate = 30;

  // Sets the app's target rate; m_TagetFrameRate keeps its value.
  void SetTagetFrameRate(int32_t framerate);

 protected:
  void Start() override;
};

}  // namespace BrimelFrame::Tool
