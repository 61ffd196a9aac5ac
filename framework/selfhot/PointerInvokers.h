#pragma once
// Bridges of UI pointer events on the object's element.

#include "engine/events/PointerHandlers.h"
#include "framework/selfhot/AbstractPointerInvoker.h"

namespace BrimelFrame::SelfHotRuntime {

class PointerDownInvoker : public AbstractPointerInvoker, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(engine::PointerEventData& eventData) override { Invoke(eventData); }
};

class PointerUpInvoker : public AbstractPointerInvoker, public engine::IPointerUpHandler {
 public:
  void OnPointerUp(engine::PointerEventData& eventData) override { Invoke(eventData); }
};

// With m_UseDebugLog, writes "<name> Clicked" on the game log first.
class PointerClickInvoker : public AbstractPointerInvoker, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& eventData) override;
};

class PointerExitInvoker : public AbstractPointerInvoker, public engine::IPointerExitHandler {
 public:
  void OnPointerExit(engine::PointerEventData& eventData) override { Invoke(eventData); }
};

// Every movement of a drag.
class PointDragInvoker : public AbstractPointerInvoker, public engine::IDragHandler {
 public:
  void OnDrag(engine::PointerEventData& eventData) override { Invoke(eventData); }
};

}  // namespace BrimelFrame::SelfHotRuntime
