/*
 * Forwards static time calls to the running world's clock, looked up afresh on each call so that a
 * change of world takes effect at once. Readings fall back to an idle clock when no world runs,
 * while the two setters go through RunningWorld::Get and throw.
 */
#include "engine/core/Time.h"

#include "engine/core/FrameClock.h"
#include "engine/core/RunningWorld.h"

namespace engine {
namespace {

const FrameClock& Clock() {
  // Static, because the function returns a reference that must outlive the call.
  static const FrameClock idle;
  const RunningWorld* world = RunningWorld::Find();
  return world ? world->clock() : idle;
}

FrameClock& SettableClock() {
  return RunningWorld::Get().clock();
}

}  // namespace

float Time::deltaTime() { return Clock().deltaTime(); }
float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime(); }
float Time::time() { return Clock().time(); }
float Time::unscaledTime() { return Clock().unscaledTime(); }
float Time::fixedTime() { return Clock().fixedTime(); }
float Time::realtimeSinceStartup() { return Clock().realtimeSinceStartup(); }
float Time::timeScale() { return Clock().timeScale(); }
void Time::SetTimeScale(float scale) { SettableClock().SetTimeScale(scale); }
float Time::fixedDeltaTime() { return Clock().fixedDeltaTime(); }
void Time::SetFixedDeltaTime(float seconds) { SettableClock().SetFixedDeltaTime(seconds); }
int32_t Time::frameCount() { return Clock().frameCount(); }
bool Time::inFixedTimeStep() { return Clock().inFixedTimeStep(); }

FrameClock::WallTime Time::UtcNow() { return Clock().UtcNow(); }
FrameClock::LocalTime Time::LocalNow() { return Clock().LocalNow(); }
std::chrono::seconds Time::UtcOffset() { return Clock().UtcOffset(); }
// One second past the 1970 epoch adds 10000000 ticks, giving 621355968010000000; local time is
// counted from the same base without converting to UTC.
int64_t Time::NowTicks() { return kUnixEpochTicks + TicksSinceUnixEpoch(LocalNow().time_since_epoch()); }
int64_t Time::UtcNowTicks() { return kUnixEpochTicks + TicksSinceUnixEpoch(UtcNow().time_since_epoch()); }

}  // namespace engine
