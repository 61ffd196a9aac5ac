/*
 * Forwards every overload to DelayedCall with this component as the host, seconds to AfterSeconds
 * and frames to AfterFrames. Callbacks that take values pass through Bind first, which packs them
 * into a call without parameters.
 */
#include "framework/DelayedCallHost.h"

#include <utility>

#include "framework/DelayedCall.h"

namespace BrimelFrame {

void DelayedCallHost::Delay(float seconds, Callback onFinished) {
  DelayedCall::AfterSeconds(*this, seconds, std::move(onFinished));
}

// The value moves into the bound call, which keeps it until the wait ends. If the caller gives no
// param, the callback receives a default Box.
void DelayedCallHost::Delay(float seconds, Callback1 onFinishe, Box param) {
  DelayedCall::AfterSeconds(*this, seconds, DelayedCall::Bind(std::move(onFinishe), std::move(param)));
}

void DelayedCallHost::Delay(float seconds, Callback3 onFinished, Box param, Box param1, Box param2) {
  DelayedCall::AfterSeconds(
      *this, seconds, DelayedCall::Bind(std::move(onFinished), std::move(param), std::move(param1), std::move(param2)));
}

void DelayedCallHost::DelayFrame(int32_t framecount, Callback onFinished) {
  DelayedCall::AfterFrames(*this, framecount, std::move(onFinished));
}

void DelayedCallHost::DelayFrame(int32_t framecount, Callback1 onFinished, Box param) {
  DelayedCall::AfterFrames(*this, framecount, DelayedCall::Bind(std::move(onFinished), std::move(param)));
}

void DelayedCallHost::DelayFrame(int32_t framecount, Callback3 onFinished, Box param, Box param1, Box param2) {
  DelayedCall::AfterFrames(
      *this, framecount,
      DelayedCall::Bind(std::move(onFinished), std::move(param), std::move(param1), std::move(param2)));
}

}  // namespace BrimelFrame
