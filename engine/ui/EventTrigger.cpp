#include "engine/ui/EventTrigger.h"

namespace engine {

ListenerList<PointerEventData&>& EventTrigger::AddEntry(EventTriggerType type) {
  Entry entry;
  entry.eventID = type;
  triggers.push_back(std::move(entry));
  return triggers.back().callback;
}

void EventTrigger::Execute(EventTriggerType type, PointerEventData& eventData) {
  // By index, on a copy of each entry's listeners: a listener may add entries.
  for (size_t i = 0; i < triggers.size(); ++i) {
    if (triggers[i].eventID != type) continue;
    const ListenerList<PointerEventData&> listeners = triggers[i].callback;
    listeners.Invoke(eventData);
  }
}

}  // namespace engine
