#pragma once
// Moves its object steadily along its own up axis: sliderLenght units every moveduring seconds.

#include "engine/scene/Behaviour.h"

class TestSliderUpMove : public engine::Behaviour {
 public:
  float sliderLenght = 500;
  float moveduring = 6;

 protected:
  // A zero duration would move without end: the object stays put then.
  void Update() override;
};
