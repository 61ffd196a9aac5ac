/*
 * Looks the event name up in a table built on the first event and shared by all instances; a match
 * calls ShowObject on this one.
 */
#include "ui/components/AnimationYun.h"

#include "engine/events/AnimationEventTable.h"

void AnimationYun::ShowObject() {
  if (T) T->SetActive(true);
}

bool AnimationYun::ReceiveAnimationEvent(std::string_view functionName, const engine::AnimationEventArgument& argument) {
  static const auto table = engine::AnimationEventTable<AnimationYun>().None("ShowObject", &AnimationYun::ShowObject);
  return table.Dispatch(*this, functionName, argument);
}
