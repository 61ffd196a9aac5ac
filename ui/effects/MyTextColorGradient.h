#pragma once
// The gradient settings of TextGradientColor on a plain component. It is not part of the mesh
// pipeline, so it changes nothing: content that carries it draws its text unchanged.

#include "engine/math/Gradient.h"
#include "engine/scene/Behaviour.h"

class MyTextColorGradient : public engine::Behaviour {
 public:
  engine::Gradient gradientColor;
  bool isVertical = true;
  bool isMultiplyTextColor = false;
};
