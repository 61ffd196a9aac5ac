#pragma once
// The hot code's clock for reports: milliseconds since the Unix epoch, UTC, from the engine clock.

#include <cstdint>

#include "runtime/hotrt/HotObject.h"

namespace HotFix_Vostre {

class TimeJudge : public runtime::hotrt::HotObject {
 public:
  static int64_t NowTimeStamp();
};

}  // namespace HotFix_Vostre
