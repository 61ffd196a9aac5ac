#pragma once
// The delayed calls that the component base and the delay bridge share: a routine on the host that
// waits seconds of game time or a number of frames and then calls once. Refused with a warning while
// the host's object is inactive.
//
// The callback is not guarded: an exception ends the routine and goes to the engine log. The routine
// belongs to the host, so deactivating its object or destroying it drops the call.

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/scene/Behaviour.h"

namespace BrimelFrame {

class DelayedCall {
 public:
  using Call = std::function<void()>;

  // Resumes on a later frame once the scaled wait is over, never inside this call (also for 0).
  // Inactive object: the warning "Delay startfail <name>".
  static void AfterSeconds(engine::Behaviour& host, float seconds, Call call);
  // 0 or less calls inside this call; n calls on the n-th frame after it. Inactive object: the
  // warning "DelayFrame startfail <name>".
  static void AfterFrames(engine::Behaviour& host, int32_t framecount, Call call);

  // The callback with its arguments captured now; empty when the callback is, so that the call
  // raises NullReferenceError when it comes due.
  template <class Callback, class... Params>
  static Call Bind(Callback callback, Params... params) {
    if (!callback) return nullptr;
    return [callback = std::move(callback), ... params = std::move(params)] { callback(params...); };
  }
};

}  // namespace BrimelFrame
