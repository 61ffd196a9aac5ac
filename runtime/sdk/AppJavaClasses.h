#pragma once
// The app's own Android classes as far as the platform utilities reach them: the player's current
// activity with "runOnUiThread" (the task runs inline, as the stand-in has no second thread),
// "getWindow" and the window's "addFlags", and the app's share class with its static "Share"
// (activity, content, path) and "InitAppLog" (activity). Off Android every call raises
// AndroidJavaError, as the engine's bridge does. Calls are recorded with their arguments (none of
// them is a secret). Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/sdk/ChannelExtension.h"

namespace runtime::sdk {

class AppJavaClasses {
 public:
  AppJavaClasses() = delete;

  static constexpr const char* kShareClass = "com.kelvora.app.ShareTool";
  static constexpr const char* kWindowClass = "android.view.Window";

  static void RunOnUiThread(const JavaObject& activity, const std::function<void()>& task);
  static JavaObject GetWindow(const JavaObject& activity);
  static void AddFlags(const JavaObject& window, int32_t flags);
  static void Share(const JavaObject& activity, const std::string& content, const std::string& path);
  static void InitAppLog(const JavaObject& activity);

  // Tests: the next call of that name raises AndroidJavaError with the message instead.
  static void FailNext(const std::string& call, const std::string& message);
  static const std::vector<std::string>& Calls();
  static void Reset();
};

}  // namespace runtime::sdk
