#pragma once
// A time task of the timer service. Times are real milliseconds since start-up, kept in double so
// that long sessions keep millisecond resolution.

#include <cstdint>
#include <utility>

#include "support/lang/Delegate.h"

namespace BrimelFrame::Tool {

struct PETimeTask {
  using Callback = support::lang::Delegate<void()>;

  PETimeTask(int32_t tid, double destTime, Callback callBack, double delay, int32_t count)
      : tid(tid), destTime(destTime), callBack(std::move(callBack)), delay(delay), count(count) {}

  int32_t tid = 0;
  double destTime = 0;  // due when the real time reaches it
  Callback callBack;    // may be null
  double delay = 0;     // interval
  int32_t count = 1;    // 0 or less: for ever; 1: last call; n: n calls left

  // Bookkeeping of the service: whether the task is still listed, and how often it was replaced.
  bool inList = false;
  uint32_t generation = 0;
};

}  // namespace BrimelFrame::Tool
