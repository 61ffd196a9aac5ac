/*
 * Answers calls to the Java extension from a table keyed by function number. Each Java-side call
 * passes through one helper that raises off Android and otherwise records it; the table and the
 * record share one process-wide state.
 */
#include "runtime/sdk/ChannelExtension.h"

#include <utility>

#include "engine/app/Application.h"

namespace runtime::sdk {
namespace {

struct ExtensionState {
  std::map<int32_t, std::string> answers;
  std::vector<std::string> calls;
};

ExtensionState& State() {
  static ExtensionState state;
  return state;
}

// Raises before recording, so the list holds only calls made on Android.
void OnAndroidOnly(const std::string& call) {
  if (engine::Application::Platform() != engine::RuntimePlatform::Android)
    throw AndroidJavaError("AndroidJavaClass is not available on this platform: " + call);
  State().calls.push_back(call);
}

}  // namespace

JavaObject ChannelExtension::CurrentActivity() {
  OnAndroidOnly(std::string(kPlayerClass) + ".currentActivity");
  return {"android.app.Activity"};
}

JavaObject ChannelExtension::GetInstance() {
  OnAndroidOnly(std::string(kExtensionClass) + ".getInstance");
  return {kExtensionClass};
}

std::string ChannelExtension::CallFunction(const JavaObject& extension, const JavaObject&, int32_t n) {
  // A wrong object is refused before the platform test and leaves no record.
  if (extension.className != kExtensionClass) throw AndroidJavaError("callFunction on " + extension.className);
  // Only the number is recorded: n = 202 gives "callFunction(202)".
  OnAndroidOnly("callFunction(" + std::to_string(n) + ")");
  const auto found = State().answers.find(n);
  // An answer is not used up: the same number gives the same text until SetAnswer replaces it or
  // Reset clears the table.
  return found == State().answers.end() ? std::string() : found->second;
}

void ChannelExtension::SetAnswer(int32_t n, std::string answer) { State().answers[n] = std::move(answer); }
const std::vector<std::string>& ChannelExtension::Calls() { return State().calls; }
void ChannelExtension::Reset() { State() = ExtensionState{}; }

}  // namespace runtime::sdk
