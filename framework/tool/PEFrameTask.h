#pragma once
// A frame task of the timer service: due when the service's step counter reaches destFrame.

#include <cstdint>
#include <utility>

#include "support/lang/Delegate.h"

namespace BrimelFrame::Tool {

struct PEFrameTask {
  using Callback = support::lang::Delegate<void()>;

  PEFrameTask(int32_t tid, int32_t destFrame, Callback callBack, int32_t delay, int32_t count)
      : tid(tid), destFrame(destFrame), callBack(std::move(callBack)), delay(delay), count(count) {}

  int32_t tid = 0;
  int32_t destFrame = 0;
  Callback callBack;  // may be null
  int32_t delay = 0;  // steps
  int32_t count = 1;  // 0 or less: for ever; 1: last call; n: n calls left

  bool inList = false;
  uint32_t generation = 0;
};

}  // namespace BrimelFrame::Tool
