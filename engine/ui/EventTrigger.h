#pragma once
// Listeners for pointer events, set up by code: entries, each an event type with its listeners.
// An event calls every entry of its type in the order the entries were added (listeners of one
// entry in the order added).

#include <cstdint>
#include <vector>

#include "engine/events/PointerEventData.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ListenerList.h"

namespace engine {

enum class EventTriggerType : int32_t {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  BeginDrag = 13,
  EndDrag = 14,
};

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    ListenerList<PointerEventData&> callback;
  };

  std::vector<Entry> triggers;

  // Appends an entry of the type and returns its listeners (valid until the next entry is added).
  ListenerList<PointerEventData&>& AddEntry(EventTriggerType type);

  void OnPointerEnter(PointerEventData& eventData) override { Execute(EventTriggerType::PointerEnter, eventData); }
  void OnPointerExit(PointerEventData& eventData) override { Execute(EventTriggerType::PointerExit, eventData); }
  void OnPointerDown(PointerEventData& eventData) override { Execute(EventTriggerType::PointerDown, eventData); }
  void OnPointerUp(PointerEventData& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
  void OnPointerClick(PointerEventData& eventData) override { Execute(EventTriggerType::PointerClick, eventData); }
  void OnBeginDrag(PointerEventData& eventData) override { Execute(EventTriggerType::BeginDrag, eventData); }
  void OnDrag(PointerEventData& eventData) override { Execute(EventTriggerType::Drag, eventData); }
  void OnEndDrag(PointerEventData& eventData) override { Execute(EventTriggerType::EndDrag, eventData); }

 private:
  void Execute(EventTriggerType type, PointerEventData& eventData);
};

}  // namespace engine
