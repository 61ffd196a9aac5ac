/*
 * Maps the two event names to methods through a dispatch table; both handlers take no argument
 * from the event.
 */
#include "ui/components/AnimationEven.h"

#include "engine/events/AnimationEventTable.h"
#include "ui/UIManager.h"

void AnimationEven::TurnPlay() {
  BrimelFrame::UI::UIManager::HideView("LuckDrawPanel");
  BrimelFrame::UI::UIManager::ShowView("AcquireEffectPanel", true).Forget();
}

void AnimationEven::ShowGame() {
  if (T) T->SetActive(true);
}

bool AnimationEven::ReceiveAnimationEvent(std::string_view functionName,
                                          const engine::AnimationEventArgument& argument) {
  // Built on the first event and shared by all instances; Dispatch is given the instance to call.
  static const auto table = engine::AnimationEventTable<AnimationEven>()
                                .None("TurnPlay", &AnimationEven::TurnPlay)
                                .None("ShowGame", &AnimationEven::ShowGame);
  return table.Dispatch(*this, functionName, argument);
}
