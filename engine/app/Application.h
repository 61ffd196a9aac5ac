#pragma once
// Facts about the running app: platform, play state, data folders, identity, the device's language,
// network reachability and the low-memory notice. Every fact is settable so that tests and the host
// program decide them; Reset() restores the defaults. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/app/NetworkReachability.h"
#include "engine/app/RuntimePlatform.h"
#include "engine/app/SystemLanguage.h"

namespace engine {

class Application {
 public:
  using LowMemoryCallback = std::function<void()>;

  // Defaults: LinuxPlayer; playing; data folders under DefaultDataRoot().
  static constexpr const char* kDefaultIdentifier = "com.kelvora.sornelwicket.gp";
  static constexpr const char* kDefaultVersion = "1.1.2";

  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);
  static bool IsPlaying();
  static void SetIsPlaying(bool playing);

  // The writable per-app folder, without a trailing '/'. Created (with its parents) when first read.
  static std::string PersistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // The read-only folder of content shipped with the app, without a trailing '/'.
  static std::string StreamingAssetsPath();
  static void SetStreamingAssetsPath(std::string path);
  // Puts both folders under root: root + "/PersistentData" and root + "/StreamingAssets".
  static void SetDataRoot(const std::string& root);
  // The working directory + "/vostre-data" at the time of the call.
  static std::string DefaultDataRoot();

  // The app's package name.
  static std::string Identifier();
  static void SetIdentifier(std::string identifier);
  static std::string Version();
  static void SetVersion(std::string version);

  // The device's language; English unless set (the headless host has no device settings).
  static SystemLanguage systemLanguage();
  static void SetSystemLanguage(SystemLanguage language);
  // ReachableViaLocalAreaNetwork unless set.
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);
  // Whether the app keeps running while in the background; off unless set.
  static bool runInBackground();
  static void SetRunInBackground(bool value);

  // Subscribers are called in the order they subscribed; the returned handle unsubscribes.
  static int32_t AddLowMemoryListener(LowMemoryCallback callback);
  // False when the handle is not subscribed.
  static bool RemoveLowMemoryListener(int32_t handle);
  // Delivers the notice to the subscribers of the moment. A subscriber that throws is logged on the
  // error channel and the others still run.
  static void RaiseLowMemory();

  static void Reset();
};

}  // namespace engine
