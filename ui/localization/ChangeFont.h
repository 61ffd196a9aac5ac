#pragma once
// Puts one font on every toolkit text below its object, inactive ones included, when asked.

#include "engine/assets/Font.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

class ChangeFont : public engine::Behaviour {
 public:
  engine::Ref<engine::Font> newFont;

  void ChangeTextFont();
};
