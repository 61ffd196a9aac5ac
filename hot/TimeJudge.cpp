/*
 * Gives the engine's UTC time in whole milliseconds; the cast drops any finer fraction.
 */
#include "hot/TimeJudge.h"

#include <chrono>

#include "engine/core/Time.h"

namespace HotFix_Vostre {

int64_t TimeJudge::NowTimeStamp() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(engine::Time::UtcNow().time_since_epoch()).count();
}

}  // namespace HotFix_Vostre
