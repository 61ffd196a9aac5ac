/*
 * Listens to pointer events and answers them with scale tweens on the object's own transform.
 * ScaleTo and SumalteClick both clear that transform's tweens before starting one, so a new press
 * or simulated click replaces the tween in progress.
 */
#include "ui/components/ButtonAmTool.h"

#include <utility>

#include "runtime/tween/RefTarget.h"
#include "runtime/tween/TransformTweens.h"

namespace BrimelFrame::Tool {

namespace tween = runtime::tween;
using engine::EventTriggerType;
using engine::Ref;

void ButtonAmTool::OnEnable() {
  if (_resetScalOnEnable) transform()->SetLocalScale(m_PointUpScal);
}

void ButtonAmTool::Start() {
  m_eventTrigger = sceneObject()->GetOrAddComponent<engine::EventTrigger>();
  // The listeners hold a Ref and test it, so an event that comes after the tool is gone does
  // nothing.
  Ref<ButtonAmTool> self(this);
  auto up = [self](engine::PointerEventData&) {
    if (self) self->ScaleTo(self->m_PointUpScal);
  };
  m_eventTrigger->AddEntry(EventTriggerType::PointerUp).AddListener(up);
  m_eventTrigger->AddEntry(EventTriggerType::PointerDown).AddListener([self](engine::PointerEventData&) {
    if (self) self->ScaleTo(self->m_PointDownScal);
  });
  m_eventTrigger->AddEntry(EventTriggerType::PointerExit).AddListener(up);
}

void ButtonAmTool::ScaleTo(engine::Vector3 scale) {
  tween::Kill(transform());
  tween::Scale(transform(), scale, m_AmDuring);
}

void ButtonAmTool::SumalteClick(tween::TweenCallback onclick) {
  tween::Kill(transform());
  Ref<ButtonAmTool> self(this);
  tween::Scale(transform(), m_PointDownScal, m_AmDuring)->OnComplete([self, onclick = std::move(onclick)] {
    // onclick runs first and may destroy the button, so self is tested only after it.
    if (onclick) onclick();
    if (self) tween::Scale(self->transform(), self->m_PointUpScal, self->m_AmDuring);
  });
}

void ButtonAmTool::OnDestroy() {
  if (const auto& own = sceneObject()) tween::Kill(own->transform());
}

}  // namespace BrimelFrame::Tool
