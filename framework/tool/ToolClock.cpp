/*
 * Answers each reading from the installed source, or from the system clocks when none is set. The
 * sources live in function-local statics, so they exist on first use, even during another file's
 * static initialisation.
 */
#include "framework/tool/ToolClock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace BrimelFrame::Tool {

namespace {

// A steady clock keeps elapsed time unaffected by changes to the wall clock.
const auto kStartedAt = std::chrono::steady_clock::now();

WallClockReading SystemWallClock() {
  const auto now = std::chrono::system_clock::now();
  const int64_t milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // The offset is looked up for the same instant as the milliseconds, so the two agree across a
  // daylight-saving change. If the lookup fails it stays 0 and local time equals UTC.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  int32_t offset = 0;
  if (::localtime_r(&seconds, &local) != nullptr) offset = static_cast<int32_t>(local.tm_gmtoff);
  return {milliseconds, offset};
}

float SystemRealtime() {
  return std::chrono::duration<float>(std::chrono::steady_clock::now() - kStartedAt).count();
}

ToolClock::WallClockSource& WallSlot() {
  static ToolClock::WallClockSource source;
  return source;
}

ToolClock::RealtimeSource& RealtimeSlot() {
  static ToolClock::RealtimeSource source;
  return source;
}

}  // namespace

WallClockReading ToolClock::Now() { return WallSlot() ? WallSlot()() : SystemWallClock(); }

float ToolClock::RealtimeSinceStartup() { return RealtimeSlot() ? RealtimeSlot()() : SystemRealtime(); }

void ToolClock::SetWallClock(WallClockSource source) { WallSlot() = std::move(source); }

void ToolClock::SetRealtime(RealtimeSource source) { RealtimeSlot() = std::move(source); }

}  // namespace BrimelFrame::Tool
