#pragma once
// One of an animation's material variants, with its own once-per-frame guard for the shared
// properties.

#include "battle/crowd/QuenmarExecuteOncePerFrame.h"
#include "engine/assets/Material.h"
#include "engine/core/Ref.h"

struct QuenmarMaterial {
  engine::Ref<engine::Material> material;
  QuenmarExecuteOncePerFrame executeOncePerFrame;
};
