#pragma once
// Press feedback of a button: scales down while pressed and back up on release or exit, through
// the object's event trigger (pointer up, down and exit are registered in this order at start).
// Every new press kills the running scale tween first; destroying the tool kills its tweens.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventTrigger.h"
#include "runtime/tween/TweenCallback.h"

namespace BrimelFrame::Tool {

class ButtonAmTool : public engine::Behaviour {
 public:
  engine::Vector3 m_PointUpScal{1, 1, 1};
  engine::Vector3 m_PointDownScal{0.83f, 0.83f, 0.83f};
  float m_AmDuring = 0.2f;
  bool _resetScalOnEnable = false;
  engine::Ref<engine::EventTrigger> m_eventTrigger;

  // A click played by code: down, then onclick (when given) and up again.
  void SumalteClick(runtime::tween::TweenCallback onclick = {});

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ScaleTo(engine::Vector3 scale);
};

}  // namespace BrimelFrame::Tool
