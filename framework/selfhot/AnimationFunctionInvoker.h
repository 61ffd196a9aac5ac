#pragma once
// The bridge of animation events: the events call these methods by name.
//   AmClipFunctuion(text) and AmEvtFunction(text)  -> (text, 0, 0)
//   AmEvtFunction(float)                           -> (null, value, 0)
//   AmEvtFunction(int)                             -> (null, 0, value)

#include <cstdint>
#include <string_view>

#include "engine/events/AnimationEventReceiver.h"
#include "framework/selfhot/AbstractValueInvoker.h"

namespace BrimelFrame::SelfHotRuntime {

class AnimationFunctionInvoker : public AbstractValueInvoker, public engine::AnimationEventReceiver {
 public:
  void AmClipFunctuion(std::string_view stringarg);
  void AmEvtFunction(std::string_view stringarg);
  void AmEvtFunction(float floatarg);
  void AmEvtFunction(int32_t intarg);

  bool ReceiveAnimationEvent(std::string_view functionName, const engine::AnimationEventArgument& argument) override;
};

}  // namespace BrimelFrame::SelfHotRuntime
