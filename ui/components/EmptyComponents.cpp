/*
 * Passes animation events to OnPlayEnd through a table built on the first event and shared by all
 * instances; the handler takes no event argument.
 */
#include "ui/components/EmptyComponents.h"

#include "engine/events/AnimationEventTable.h"

namespace Vostrelin {

bool TimeLineEvent::ReceiveAnimationEvent(std::string_view functionName,
                                          const engine::AnimationEventArgument& argument) {
  static const auto table = engine::AnimationEventTable<TimeLineEvent>().None("OnPlayEnd", &TimeLineEvent::OnPlayEnd);
  return table.Dispatch(*this, functionName, argument);
}

}  // namespace Vostrelin
