/*
 * Keeps the app's settable facts in a single record that is built on first use and shared by the
 * static accessors, without locking. The record belongs to the process, not to a world, so values
 * set under one world are still there in the next until Reset replaces them. Folder setters only
 * store a cleaned path; the persistent folder is created when its path is read. Low-memory
 * listeners sit in a vector in subscription order, and a notice runs over a copy of it.
 */
#include "engine/app/Application.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct LowMemoryListener {
  int32_t handle = 0;
  Application::LowMemoryCallback callback;
};

struct AppState {
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  bool playing = true;
  std::string persistentDataPath;
  std::string streamingAssetsPath;
  bool persistentFolderChecked = false;
  std::string identifier = Application::kDefaultIdentifier;
  std::string version = Application::kDefaultVersion;
  SystemLanguage systemLanguage = SystemLanguage::English;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  bool runInBackground = false;
  std::vector<LowMemoryListener> lowMemoryListeners;
  int32_t nextHandle = 1;

  // Runs while State() is still constructing its static, so nothing called here may call State().
  // With the working directory /home/app the persistent folder becomes
  // /home/app/vostre-data/PersistentData; a later change of directory does not move it.
  AppState() {
    const std::string root = Application::DefaultDataRoot();
    persistentDataPath = root + "/PersistentData";
    streamingAssetsPath = root + "/StreamingAssets";
  }
};

AppState& State() {
  static AppState state;
  return state;
}

// "/data//" becomes "/data", while "/" stays as it is because the last character is kept. The size
// test also keeps back() from being called on an empty path.
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

RuntimePlatform Application::Platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
bool Application::IsPlaying() { return State().playing; }
void Application::SetIsPlaying(bool playing) { State().playing = playing; }

std::string Application::PersistentDataPath() {
  AppState& state = State();
  // The folder always exists on a device; the system checks and creates only folders inside it.
  if (!state.persistentFolderChecked) {
    // Set before the attempt, so a folder that cannot be created is logged once and not on every
    // read. The path is returned even then.
    state.persistentFolderChecked = true;
    std::error_code error;
    std::filesystem::create_directories(state.persistentDataPath, error);
    if (error)
      Log::Error("Cannot create the persistent data folder " + state.persistentDataPath + ": " + error.message());
  }
  return state.persistentDataPath;
}

void Application::SetPersistentDataPath(std::string path) {
  State().persistentDataPath = WithoutTrailingSlash(std::move(path));
  // A new path has not been checked yet, so the next read creates its folder.
  State().persistentFolderChecked = false;
}

std::string Application::StreamingAssetsPath() { return State().streamingAssetsPath; }

void Application::SetStreamingAssetsPath(std::string path) {
  State().streamingAssetsPath = WithoutTrailingSlash(std::move(path));
}

void Application::SetDataRoot(const std::string& root) {
  // Stripped before joining, since the setters trim only the end of a path: "/data/" would
  // otherwise give "/data//PersistentData".
  const std::string base = WithoutTrailingSlash(root);
  SetPersistentDataPath(base + "/PersistentData");
  SetStreamingAssetsPath(base + "/StreamingAssets");
}

std::string Application::DefaultDataRoot() {
  std::error_code error;
  std::filesystem::path cwd = std::filesystem::current_path(error);
  // Without a readable working directory the root falls back to the relative "./vostre-data".
  if (error) cwd = ".";
  return WithoutTrailingSlash(cwd.generic_string()) + "/vostre-data";
}

std::string Application::Identifier() { return State().identifier; }
void Application::SetIdentifier(std::string identifier) { State().identifier = std::move(identifier); }
std::string Application::Version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }

SystemLanguage Application::systemLanguage() { return State().systemLanguage; }
void Application::SetSystemLanguage(SystemLanguage language) { State().systemLanguage = language; }
NetworkReachability Application::internetReachability() { return State().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { State().reachability = reachability; }
bool Application::runInBackground() { return State().runInBackground; }
void Application::SetRunInBackground(bool value) { State().runInBackground = value; }

int32_t Application::AddLowMemoryListener(LowMemoryCallback callback) {
  AppState& state = State();
  int32_t handle = state.nextHandle++;
  state.lowMemoryListeners.push_back({handle, std::move(callback)});
  return handle;
}

bool Application::RemoveLowMemoryListener(int32_t handle) {
  auto& listeners = State().lowMemoryListeners;
  for (auto it = listeners.begin(); it != listeners.end(); ++it) {
    if (it->handle == handle) {
      // Erasing shifts the later listeners down and keeps their order. It also invalidates the
      // iterator, so the loop must not go on after it.
      listeners.erase(it);
      return true;
    }
  }
  return false;
}

void Application::RaiseLowMemory() {
  // A snapshot: subscribers added or removed during the notice take effect from the next one.
  const std::vector<LowMemoryListener> listeners = State().lowMemoryListeners;
  for (const auto& listener : listeners) {
    // Adding does not refuse an empty callback; calling one would throw std::bad_function_call and
    // log an error.
    if (!listener.callback) continue;
    try {
      // The copy owns its own function object, so a listener may unsubscribe itself here without
      // destroying the callback that is running.
      listener.callback();
    } catch (const std::exception& e) {
      Log::Error(e.what());
    } catch (...) {
      Log::Error("unknown exception in a low-memory handler");
    }
  }
}

// Drops the listeners too and numbers handles from 1 again, so handles obtained earlier must not
// be used afterwards. The default folders are worked out anew from the current working directory.
void Application::Reset() { State() = AppState(); }

}  // namespace engine
