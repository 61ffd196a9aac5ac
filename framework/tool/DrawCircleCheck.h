#pragma once
// A test bench for the circle gesture: the primary pointer draws a trail while the button is held;
// at the release a recognised circle writes "画出了圆形" to the engine log.

#include <memory>

#include "engine/scene/Behaviour.h"
#include "framework/tool/FigureGesture.h"

class DrawCircleCheck : public engine::Behaviour {
 public:
  static constexpr const char* kCircleFound = "画出了圆形";

  std::unique_ptr<FigureGesture> fg;

 protected:
  void Start() override;
  void Update() override;
};
