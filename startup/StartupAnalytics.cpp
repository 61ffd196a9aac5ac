/*
 * Buffers start-up events until an AnalyticsSdk component exists, then passes them on in the order
 * they were tracked. All calls share one process-wide state: TrackAndFlush goes to the SDK object
 * or to the held list depending on whether the object is there, and OpenWXAnalyticsLog makes the
 * object, empties the list into it and starts it.
 */
#include "startup/StartupAnalytics.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "platform/SERVERURLConfig.h"
#include "runtime/sdk/AnalyticsSdk.h"

namespace vostre::app {

namespace {

using runtime::sdk::AnalyticsSdk;

struct HeldEvent {
  std::string name;
  std::optional<std::string> properties;
};

struct AnalyticsState {
  bool started = false;
  engine::Ref<AnalyticsSdk> sdk;
  std::vector<HeldEvent> held;
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

}  // namespace

bool StartupAnalytics::MHasInitUpdateData() { return State().started; }

void StartupAnalytics::Reset() { State() = AnalyticsState{}; }

void StartupAnalytics::TrackAndFlush(const std::string& eventName, const std::optional<std::string>& properties) {
  AnalyticsState& state = State();
  if (state.sdk) {
    state.sdk->Track(eventName, properties);
    state.sdk->Flush();
    return;
  }
  if (state.held.size() >= kMaxHeldEvents) {
    MyDebuger::LogWarning("analytics event dropped, too many held before the SDK starts");
    return;
  }
  state.held.push_back({eventName, properties});
}

std::string StartupAnalytics::LocalTimeZone() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return "UTC+00:00";
  const long offset = local.tm_gmtoff;
  // The absolute value comes first so that the sign shows once, in front: an offset of -12600
  // seconds becomes 210 minutes and gives UTC-03:30.
  const long minutes = std::labs(offset) / 60;
  char text[16];
  std::snprintf(text, sizeof text, "UTC%c%02ld:%02ld", offset < 0 ? '-' : '+', (minutes / 60) % 100, minutes % 60);
  return text;
}

void StartupAnalytics::OpenWXAnalyticsLog() {
  AnalyticsState& state = State();
  if (state.started) return;
  engine::Log::Info("OpenWXAnalyticsLog");
  state.started = true;
  // No SDK object exists yet, so this joins the end of the held list, behind events tracked
  // earlier; with 64 already held it is dropped.
  TrackAndFlush(kStartEvent);
  state.sdk = engine::SceneObject::Create("AnalyticsSdk")->AddComponent<AnalyticsSdk>();
  // The list is moved out first, so a held event is handed over once.
  for (const HeldEvent& event : std::exchange(state.held, {})) {
    state.sdk->Track(event.name, event.properties);
    state.sdk->Flush();
  }
  state.sdk->StartSdk(kAppId, SERVERURLConfig::Hosts().GN_AnalyticsURL, kMode, LocalTimeZone());
  state.sdk->EnableAutoTrack(kAutoTrackMask);
  state.sdk->EnableLog(false);
  TrackAndFlush(kOpenSceneEvent);
}

}  // namespace vostre::app
