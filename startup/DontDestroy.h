#pragma once
// Keeps its scene object alive across scene loads, from its start on.

#include "engine/scene/Behaviour.h"

class DontDestroy : public engine::Behaviour {
 protected:
  void Start() override;
};
