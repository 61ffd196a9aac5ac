#pragma once
// The component of the input-blocking mask panel: a UI image that draws nothing but catches every
// pointer that reaches it. Shown for a while, it keeps itself the last sibling of its parent (drawn
// and hit first) and deactivates once its life, counted in game time, runs out.

#include "engine/ui/Image.h"
#include "engine/ui/VertexHelper.h"

namespace BrimelFrame::UI {

class MaskRaycastImg : public engine::Image {
 public:
  static constexpr const char* kTypeName = "BrimelFrame.UI.MaskRaycastImg";

  // Above 0 the panel is shown for that many seconds; otherwise the time is logged as wrong.
  void Show(float showtime);

  float m_lifeTime = 0.5f;

 protected:
  void Update() override;
  // Draws nothing; ray casts still hit the rect.
  void OnPopulateMesh(engine::VertexHelper& mesh) override { mesh.Clear(); }
};

}  // namespace BrimelFrame::UI
