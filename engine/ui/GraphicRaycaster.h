#pragma once
// The ray caster of one canvas: which of the canvas's graphics lie under a screen point. A graphic
// is hit when it is active and enabled, a ray-cast target, its rect contains the point (edges
// included), no raycast filter above it refuses (a canvas group that does not block ray casts),
// and, with ignoreReversedGraphics, it faces the viewer. Graphics of a nested canvas belong to
// that canvas's own ray caster. Hits come topmost first: later in the canvas's draw order (depth)
// is on top.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/RaycastResult.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Behaviour {
 public:
  bool ignoreReversedGraphics = true;

  Ref<Canvas> canvas() const;
  // The canvas's event camera; empty for an overlay canvas.
  Ref<Camera> eventCamera() const;
  // Overlay canvases sort above camera ones: by sorting order, then by the order they draw in.
  int32_t sortOrderPriority() const;
  int32_t renderOrderPriority() const;

  // Appends the hits at eventData.position, topmost first.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
