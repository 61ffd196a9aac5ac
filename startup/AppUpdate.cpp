/*
 * Downloads, checks and installs one app package at a time around a single shared State.
 * CheckUpdate fills the State and tries a package already in storage; failing that, it starts the
 * InstallApk task, which repeats download, digest check, write and install until the installer
 * accepts or no tool exists. After each wait the task compares the generation it began with to the
 * current one. Destory raises that number, so an older loop stops before it touches fields a newer
 * CheckUpdate has set.
 */
#include "startup/AppUpdate.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "assets/FileTool.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Task.h"
#include "engine/web/StreamDigest.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestError.h"
#include "engine/web/WebUrl.h"
#include "startup/AppQuit.h"

namespace BrimelFrame::ABFrame {

using runtime::sdk::AppInstallTool;

struct AppUpdate::State {
  std::shared_ptr<AppInstallTool> customToolObject;
  std::string _serverdownLoadPath;
  std::string _localPath;
  std::optional<std::string> sha256;
  bool _updating = false;
  std::shared_ptr<engine::WebRequest> www;
  uint64_t generation = 0;  // Destory ends the loop of the download it interrupts
};

namespace {

using State = AppUpdate::State;

// A missing file is no error and other errors are dropped, so callers may pass a path nothing was
// written to.
void DeleteFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

std::string FileSha256(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  engine::detail::StreamDigest digest("SHA256");
  std::vector<char> piece(64 * 1024);
  while (in) {
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    // Only the bytes just read are hashed, as the last piece is usually short: a 150000-byte file
    // gives 65536, 65536 and 18928. A file that cannot be opened skips the loop and yields the
    // digest of no bytes.
    digest.Update(piece.data(), static_cast<size_t>(in.gcount()));
  }
  return digest.FinishHex();
}

// The stored package passes when it fits the size bound and, with a published digest, matches it.
bool LocalPackageVerifies(const State& state) {
  std::error_code error;
  const auto size = std::filesystem::file_size(state._localPath, error);
  // Runs before the hash, so an unreadable or oversized file is never read through; exactly
  // kMaxPackageBytes still passes.
  if (error || size > AppUpdate::kMaxPackageBytes) return false;
  return !state.sha256 || FileSha256(state._localPath) == *state.sha256;
}

// True when the package reached the installer and was accepted.
bool AndoridInstallApk(const State& state) {
  bool accepted = false;
  // Without a tool the result is false, just like a refusal; callers tell the two apart by testing
  // customToolObject.
  if (state.customToolObject) accepted = state.customToolObject->installApk(state._localPath);
  engine::Log::Info("AndoridInstallApk");
  return accepted;
}

void SetUpTool(State& state) {
  // Cleared first, so that a failure to reach the activity or the instance leaves null, not the
  // tool of an earlier check.
  state.customToolObject.reset();
  try {
    const std::string activity = AppInstallTool::CurrentActivity();
    state.customToolObject = AppInstallTool::instance();
    state.customToolObject->Init(activity);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("CheckUpdate ") + error.what());
  }
}

engine::tasks::Task<void> InstallApk(std::shared_ptr<State> state) {
  const uint64_t generation = state->generation;
  for (;;) {
    auto request = std::make_shared<engine::WebRequest>(engine::WebRequest::Get(state->_serverdownLoadPath));
    request->SetReplyLimit(AppUpdate::kMaxPackageBytes);
    if (state->sha256) request->SetReplyDigest("SHA256");
    state->www = request;
    std::string failure;
    try {
      auto send = request->SendWebRequest();
      co_await send;
    } catch (const engine::WebRequestError& error) {
      failure = error.what();
    }
    // Must come before failure is looked at: a download ended by Destory is neither logged nor
    // retried.
    if (state->generation != generation) co_return;
    if (failure.empty() && state->sha256 && request->replyDigest() != *state->sha256)
      failure = "the package's digest does not match the update information";
    if (failure.empty()) {
      try {
        const std::vector<uint8_t> package = request->TakeData();
        FileTool::CreateFile(state->_localPath, package);
      } catch (const std::exception& error) {
        failure = error.what();
      }
    }
    if (failure.empty()) {
      auto settle = engine::tasks::DelayRealtime(AppUpdate::kInstallDelaySeconds);
      co_await settle;
      if (state->generation != generation) co_return;
      const bool installed = AndoridInstallApk(*state);
      if (installed) {
        // Cleared before the wait, so updating() is already false during the 3.5 s; Destory can
        // still cancel the quit through the generation.
        state->_updating = false;
        auto handOver = engine::tasks::DelayRealtime(AppUpdate::kQuitDelaySeconds);
        co_await handOver;
        if (state->generation != generation) co_return;
        Startup::QuitApp();
        co_return;
      }
      if (!state->customToolObject) {
        // Nothing here can install a package: downloading it again would not help.
        state->_updating = false;
        co_return;
      }
      failure = "the installer refused the package";
    }
    engine::Log::Error("AppUpdate error:" + failure);
    // Removed before the wait, so a package that failed is not found in storage by a later
    // CheckUpdate.
    DeleteFile(state->_localPath);
    auto retry = engine::tasks::DelayRealtime(AppUpdate::kRetrySeconds);
    co_await retry;
    if (state->generation != generation) co_return;
  }
}

}  // namespace

std::string LoggableAddress(const std::string& url) {
  const engine::WebUrl parsed(url);
  if (!parsed.valid()) return parsed.location();
  return parsed.scheme() + "://" + parsed.location();
}

AppUpdate::AppUpdate() : state_(std::make_shared<State>()) {}

AppUpdate& AppUpdate::Instance() {
  static AppUpdate* instance = new AppUpdate();
  return *instance;
}

void AppUpdate::CheckUpdate(const std::string& loadApkUrl, int32_t apkVersion, std::optional<std::string> sha256) {
  State& state = *state_;
  // Comes before any write to the State: a running loop reads the address, digest and path from it
  // again on each round.
  if (state._updating) return;
  state._serverdownLoadPath = loadApkUrl;
  // Only HTTPS proves where the package came from before its signer is checked.
  if (engine::WebUrl(loadApkUrl).scheme() != "https")
    engine::Log::Warning("AppUpdate: the package address " + LoggableAddress(loadApkUrl) + " is not HTTPS");
  state.sha256 = std::move(sha256);
  SetUpTool(state);
  state._localPath = engine::Application::PersistentDataPath() + "/" + std::to_string(apkVersion) + ".apk";
  if (std::filesystem::exists(state._localPath)) {
    if (LocalPackageVerifies(state)) {
      engine::Log::Info(state._localPath);
      // With no tool the verified file stays and nothing is downloaded; a refusal by an existing
      // tool falls through to deletion and a fresh download.
      if (AndoridInstallApk(state) || !state.customToolObject) return;
    }
    engine::Log::Error("AppUpdate error:the stored package " + state._localPath + " is not installable; downloading it");
    DeleteFile(state._localPath);
  }
  state._updating = true;
  InstallApk(state_).Forget();
}

float AppUpdate::DownLoadProgress() const { return state_->www ? state_->www->downloadProgress() : 1.0f; }

void AppUpdate::Destory() {
  State& state = *state_;
  // Raised before Dispose, so the loop finds itself outdated however soon it resumes.
  ++state.generation;
  if (!state._localPath.empty()) DeleteFile(state._localPath);
  if (state.www) state.www->Dispose();
  state.www.reset();
  state._updating = false;
}

bool AppUpdate::updating() const { return state_->_updating; }

const std::string& AppUpdate::localPath() const { return state_->_localPath; }

}  // namespace BrimelFrame::ABFrame
