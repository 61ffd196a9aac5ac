/*
 * Imitates the app's Java calls by writing each one as text into a process-wide list. The calls
 * pass through one helper that tests the platform, then a scripted failure, and only then records.
 */
#include "runtime/sdk/AppJavaClasses.h"

#include <map>

#include "engine/app/Application.h"

namespace runtime::sdk {
namespace {

struct AppState {
  std::vector<std::string> calls;
  std::map<std::string, std::string> failures;
};

AppState& State() {
  static AppState state;
  return state;
}

// A call that raises here is not recorded. A failure is found by the bare Java name, such as
// "getWindow", and is used up by raising once.
void Call(const std::string& name, const std::string& arguments) {
  if (engine::Application::Platform() != engine::RuntimePlatform::Android)
    throw AndroidJavaError("AndroidJavaObject is not available on this platform: " + name);
  const auto failure = State().failures.find(name);
  if (failure != State().failures.end()) {
    // Copied first, because erasing the entry destroys its text.
    const std::string message = failure->second;
    State().failures.erase(failure);
    throw AndroidJavaError(message);
  }
  State().calls.push_back(name + "(" + arguments + ")");
}

}  // namespace

void AppJavaClasses::RunOnUiThread(const JavaObject& activity, const std::function<void()>& task) {
  Call("runOnUiThread", activity.className);
  // The call is recorded before the task runs, so calls made inside the task follow it in the
  // list. An empty task is skipped but still recorded.
  if (task) task();
}

JavaObject AppJavaClasses::GetWindow(const JavaObject& activity) {
  Call("getWindow", activity.className);
  return {kWindowClass};
}

void AppJavaClasses::AddFlags(const JavaObject& window, int32_t flags) {
  // Tested before Call, so a wrong object leaves a scripted failure for addFlags in place.
  if (window.className != kWindowClass) throw AndroidJavaError("addFlags on " + window.className);
  Call("addFlags", std::to_string(flags));
}

void AppJavaClasses::Share(const JavaObject& activity, const std::string& content, const std::string& path) {
  Call("Share", activity.className + ", " + content + ", " + path);
}

void AppJavaClasses::InitAppLog(const JavaObject& activity) { Call("InitAppLog", activity.className); }

// A second message for the same name replaces the first while that one is still pending.
void AppJavaClasses::FailNext(const std::string& call, const std::string& message) { State().failures[call] = message; }
const std::vector<std::string>& AppJavaClasses::Calls() { return State().calls; }
void AppJavaClasses::Reset() { State() = AppState{}; }

}  // namespace runtime::sdk
