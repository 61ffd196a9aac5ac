/*
 * Turns animation events into one callback shape: ReceiveAnimationEvent finds a method by name and
 * argument kind, and that method fills the slots its event lacks with null or zero before Invoke.
 */
#include "framework/selfhot/AnimationFunctionInvoker.h"

#include "engine/events/AnimationEventTable.h"

namespace BrimelFrame::SelfHotRuntime {

// The text stays a view, so a callback that keeps it must copy it.
void AnimationFunctionInvoker::AmClipFunctuion(std::string_view stringarg) { Invoke(stringarg, 0, 0); }

void AnimationFunctionInvoker::AmEvtFunction(std::string_view stringarg) { Invoke(stringarg, 0, 0); }

void AnimationFunctionInvoker::AmEvtFunction(float floatarg) { Invoke(std::nullopt, floatarg, 0); }

void AnimationFunctionInvoker::AmEvtFunction(int32_t intarg) { Invoke(std::nullopt, 0, intarg); }

bool AnimationFunctionInvoker::ReceiveAnimationEvent(std::string_view functionName,
                                                     const engine::AnimationEventArgument& argument) {
  using Self = AnimationFunctionInvoker;
  // Built on the first call and shared by all instances, as it holds member pointers and Dispatch
  // gets the instance. Text, Float or Int selects the AmEvtFunction overload.
  static const auto table = engine::AnimationEventTable<Self>()
                                .Text("AmClipFunctuion", &Self::AmClipFunctuion)
                                .Text("AmEvtFunction", &Self::AmEvtFunction)
                                .Float("AmEvtFunction", &Self::AmEvtFunction)
                                .Int("AmEvtFunction", &Self::AmEvtFunction);
  return table.Dispatch(*this, functionName, argument);
}

}  // namespace BrimelFrame::SelfHotRuntime
