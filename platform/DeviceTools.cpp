/*
 * Puts small device services behind platform checks, so callers need none of their own. The copy
 * buffer is one string for the whole process, shared under a mutex.
 */
#include "platform/DeviceTools.h"

#include <exception>
#include <mutex>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"

namespace platform {
namespace {

std::mutex copyBufferMutex;
std::string copyBuffer;

bool OnAndroid() { return engine::Application::Platform() == engine::RuntimePlatform::Android; }
bool InEditor() { return engine::Application::Platform() == engine::RuntimePlatform::LinuxEditor; }

}  // namespace

void ClipBoardTool::CopyData(std::string_view text) {
  const std::lock_guard lock(copyBufferMutex);
  copyBuffer.assign(text);
}

// Returns a copy made under the lock, so a later CopyData cannot change what the caller holds.
std::string ClipBoardTool::Text() {
  const std::lock_guard lock(copyBufferMutex);
  return copyBuffer;
}

void ScreenOnTool::KeepScreenOn() {
  if (!OnAndroid()) return;
  engine::Log::Info("Click KeepscreenOn");
  try {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
  }
}

ShareMgr::ShareMgr(std::shared_ptr<ShareTarget> target) {
  // Elsewhere the member stays null, which the later calls treat as nothing to do.
  if (OnAndroid()) shareClass_ = std::move(target);
}

void ShareMgr::Share(std::string_view path, std::string_view content) {
  if (InEditor() || !shareClass_) return;
  // The order turns round here: the target takes the content first. Both are string views, so the
  // compiler would not notice a swap.
  shareClass_->Share(content, path);
}

void ShareMgr::InitAppLog() {
  if (!OnAndroid() || !shareClass_) return;
  shareClass_->InitAppLog();
  engine::Log::Info("InitAppLog");
}

}  // namespace platform
