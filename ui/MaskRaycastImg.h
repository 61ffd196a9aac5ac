#pragma once
// The component of the input-blocking mask panel: a UI image that draws nothing but catches every
// pointer that reaches it. Shown for a while, it keeps itself the last sibling of its parent (drawn
// and hit first) and deactivates once its life, counted in game time, runs out.

#include "engine/scene/Behaviour.h"

namespace BrimelFrame::UI {

class MaskRaycastImg : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "BrimelFrame.UI.MaskRaycastImg";

  // Above 0 the panel is shown for that many seconds; otherwise the time is logged as wrong.
  void Show(float showtime);

  float m_lifeTime = 0.5f;

 protected:
  void Update() override;
};

}  // namespace BrimelFrame::UI
