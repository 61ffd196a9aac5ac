#pragma once
// Analytics of start-up: started once a run when the update information asks for it, on a scene
// object of its own, with the domestic receiver whatever the region (the region is not known yet at
// this point of start-up). Events tracked before the SDK object exists are held, as the SDK holds
// events tracked before its start, and handed to it when it is made; every track is flushed.
// Main thread only.

#include <cstddef>
#include <optional>
#include <string>

namespace vostre::app {

class StartupAnalytics {
 public:
  static constexpr const char* kAppId = "7c1f4e2a9b3d4c6e8f0a1b2c3d4e5f60";
  static constexpr const char* kMode = "normal";
  // App start, app end, crash and install; not the scene events.
  static constexpr int kAutoTrackMask = 51;
  static constexpr const char* kStartEvent = "wx_ABgetconfig_start";
  static constexpr const char* kOpenSceneEvent = "wx_opendefaultscene";
  // Held events beyond this are dropped with a warning: nothing outside bounds the held list.
  static constexpr std::size_t kMaxHeldEvents = 64;

  // Starts the SDK unless this run did already.
  static void OpenWXAnalyticsLog();
  static bool MHasInitUpdateData();
  // Tracks and flushes, on the SDK object when it exists, else held for it.
  static void TrackAndFlush(const std::string& eventName, const std::optional<std::string>& properties = std::nullopt);
  // "UTC+08:00" style: the SDK takes the device's zone as an offset.
  static std::string LocalTimeZone();
  // For a new run in the same process.
  static void Reset();
};

}  // namespace vostre::app
