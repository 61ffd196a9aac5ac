/*
 * Unpacks an archive into the persistent-data folder and answers how far that has come.
 * UnPackToPersistent collects paths and bundle code and hands them to Unpack, which loads the
 * archive by web request, gives the bytes to a worker thread and looks at the callback once a
 * frame. Handler and task share one State, which MUnzipOver and GetProgress read.
 */
#include "assets/ABUnZipHandler.h"

#include <algorithm>
#include <filesystem>
#include <thread>
#include <vector>

#include "assets/VersionInfoSource.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/assets/FileBytes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestError.h"
#include "support/lang/ByteView.h"
#include "support/lang/Exceptions.h"
#include "engine/tasks/FrameWait.h"

namespace BrimelFrame::ABFrame {

struct ABUnZipHandler::State {
  // Destroying a std::thread that is still joinable terminates the process, so the last owner of
  // the state waits here for a worker that is still unpacking.
  ~State() { Join(); }
  void Join() {
    if (worker.joinable()) worker.join();
  }

  std::string unZipFloder;
  std::shared_ptr<UnZipFileCallBack> unZipFileCallBack = std::make_shared<UnZipFileCallBack>();
  bool needUnpack = false;
  float startUnziptimer = 0;
  std::thread worker;
};

namespace {

// The task keeps the state, not the handler, so a handler dropped mid-unpack leaves no dangling frame.
engine::tasks::Task<void> Unpack(std::shared_ptr<ABUnZipHandler::State> state, std::string unPackPath,
                                  std::string archivePath, int32_t bundleCode) {
  if (std::filesystem::is_directory(unPackPath)) {
    // Any difference counts, not only a higher code: with 7 stored, 7 returns at once while 6 and
    // 8 both unpack. If the folder is missing, the stored code is not consulted at all.
    state->needUnpack = engine::PlayerPrefs::GetInt(ABUnZipHandler::LocalPatchVersionKey, 0) != bundleCode;
    if (!state->needUnpack) co_return;
  } else {
    std::filesystem::create_directories(unPackPath);
    state->needUnpack = true;
  }

  // A file address needs the full path, and the streaming-assets path may be relative.
  const std::string address = "file://" + std::filesystem::absolute(archivePath).string();
  for (;;) {
    engine::WebRequest request = engine::WebRequest::Get(address);
    // Carries the error out of the catch block, because C++ does not allow co_await inside a
    // handler and the retry has to wait.
    std::string failure;
    try {
      co_await request.SendWebRequest();
    } catch (const engine::WebRequestError& error) {
      failure = error.what();
    }
    if (!failure.empty()) {
      engine::Log::Error("OnUnLoadFinish " + failure + " url " + address);
      co_await engine::tasks::Delay(ABUnZipHandler::kRetrySeconds);
      continue;
    }

    state->unZipFloder = engine::Application::PersistentDataPath();
    auto callback = state->unZipFileCallBack;
    // Clears the result of the previous attempt; otherwise the wait below could see the old
    // finished state and end at once.
    callback->Reset();
    callback->OnUnZipFile = [](bool result) { engine::Log::Info(std::string("OnUnLoadFinish ") + (result ? "True" : "False")); };
    state->startUnziptimer = engine::Time::realtimeSinceStartup();
    // The bytes get a buffer that the worker's lambda co-owns, so the request can be disposed
    // while unpacking goes on.
    auto bytes = std::make_shared<std::vector<uint8_t>>(request.data());
    request.Dispose();
    state->worker = std::thread([bytes, out = state->unZipFloder, callback] {
      ZipWrapper::UnzipFile(std::span<const uint8_t>(*bytes), out, "", callback.get());
    });
    // A frame loop, not WaitUntil: g++ 12 destroys a capturing temporary of a co_await twice.
    while (!callback->finished()) co_await engine::tasks::NextFrame();
    // A retry assigns a new thread to worker, and assigning over a joinable std::thread terminates
    // the process.
    state->Join();
    if (callback->mLoadOver()) {
      engine::PlayerPrefs::SetInt(ABUnZipHandler::LocalPatchVersionKey, bundleCode);
      engine::PlayerPrefs::Save();
      co_return;
    }
    co_await engine::tasks::Delay(ABUnZipHandler::kRetrySeconds);
  }
}

}  // namespace

ABUnZipHandler::ABUnZipHandler() : state_(std::make_shared<State>()) {}

ABUnZipHandler::~ABUnZipHandler() = default;

// Not a coroutine itself, so the settings are read and a missing one throws at the call, not when
// the task is awaited.
engine::tasks::Task<void> ABUnZipHandler::UnPackToPersistent() {
  engine::Ref<VersionInfo> versionInfo = VersionInfoSource::MVersionInfo();
  if (!versionInfo) throw support::lang::NullReferenceError("the version settings are missing");
  const std::string archive = engine::Application::StreamingAssetsPath() + "/" + versionInfo->ABZipFloderName + ".zip";
  return Unpack(state_, versionInfo->MUnPackPath(), archive, versionInfo->BundleVersionCode);
}

// Leaves needUnpack and the stored bundle code alone; the outcome is found only in the callback.
void ABUnZipHandler::StartThreadReadFile(const std::string& path) {
  std::string error;
  const std::optional<std::string> bytes = engine::ReadFileBytes(path, kMaxArchiveSize, error);
  if (!bytes) {
    engine::Log::Error("Error reading the file: " + error);
    return;
  }
  state_->unZipFloder = engine::Application::PersistentDataPath();
  state_->unZipFileCallBack->Reset();
  ZipWrapper::UnzipFile(support::lang::AsBytes(*bytes), state_->unZipFloder, "", state_->unZipFileCallBack.get());
}

bool ABUnZipHandler::MUnzipOver() const { return !state_->needUnpack || state_->unZipFileCallBack->mLoadOver(); }

float ABUnZipHandler::GetProgress() const {
  if (MUnzipOver()) return 1.0f;
  // An estimate from the clock, not a measurement: 0.5 s after the start it gives 0.25, and from 2
  // s on it stays at 1 even if the worker is still busy.
  return std::min(1.0f, (engine::Time::realtimeSinceStartup() - state_->startUnziptimer) * 0.5f);
}

}  // namespace BrimelFrame::ABFrame
