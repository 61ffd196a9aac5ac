/*
 * Starts a routine on a host that waits and then invokes a callback. Both entry points check first
 * that the host is active, then hand the callback to a coroutine that the host runs.
 */
#include "framework/DelayedCall.h"

#include <string>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/core/YieldInstructions.h"
#include "framework/MyDebuger.h"
#include "support/lang/Exceptions.h"

namespace BrimelFrame {
namespace {

void CallOnce(const DelayedCall::Call& call) {
  if (!call) throw support::lang::NullReferenceError("Object reference not set to an instance of an object.");
  call();
}

// Parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle after the first suspension.
engine::Routine WaitSecondsThenCall(float seconds, DelayedCall::Call call) {
  co_yield engine::WaitForSeconds(seconds);
  CallOnce(call);
}

engine::Routine CountFramesThenCall(int32_t framecount, DelayedCall::Call call) {
  // A count of 2 suspends at i = 0 and i = 1, then calls; 0 or -1 skips the loop.
  for (int32_t i = 0; i < framecount; ++i) co_yield nullptr;
  CallOnce(call);
}

// A host whose object reference is null counts as inactive.
bool HostIsActive(const engine::Behaviour& host) {
  const engine::SceneObject* object = host.sceneObject().Get();
  return object && object->activeInHierarchy();
}

}  // namespace

void DelayedCall::AfterSeconds(engine::Behaviour& host, float seconds, Call call) {
  if (!HostIsActive(host)) {
    MyDebuger::LogWarning("Delay startfail " + host.GetName());
    return;
  }
  host.StartRoutine(WaitSecondsThenCall(seconds, std::move(call)));
}

void DelayedCall::AfterFrames(engine::Behaviour& host, int32_t framecount, Call call) {
  if (!HostIsActive(host)) {
    MyDebuger::LogWarning("DelayFrame startfail " + host.GetName());
    return;
  }
  host.StartRoutine(CountFramesThenCall(framecount, std::move(call)));
}

}  // namespace BrimelFrame
