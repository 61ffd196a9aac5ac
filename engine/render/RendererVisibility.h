#pragma once
// Whether a renderer would be drawn by some camera this frame, computed headless: the renderer is
// enabled on an active object and its transform's position falls inside the view of an enabled
// camera (viewport x and y in [0, 1], depth between the near and far planes). Any behaviour that
// draws (mesh, skinned, sprite renderers) can be asked.

#include "engine/scene/Behaviour.h"

namespace engine {

class RendererVisibility {
 public:
  static bool IsVisible(const Behaviour& renderer);

  RendererVisibility() = delete;
};

}  // namespace engine
