/*
 * Feeds a list of image assets to the hot runtime as metadata, one at a time. The constructor
 * turns image names into asset paths, and LoadWebGLMetadataDLL walks them from the back, awaiting
 * LoadDllAsync and then one frame for each before erasing it. MDllPaths thus shrinks as the walk
 * goes on, even for an image that failed to register.
 */
#include "assets/hotload/MetaDllLoadInfo.h"

#include <exception>
#include <span>

#include "assets/abframe/ResourceManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/MyDebuger.h"
#include "runtime/hotrt/AotImage.h"
#include "runtime/hotrt/CurrentHotRuntime.h"
#include "support/lang/ByteView.h"
#include "engine/tasks/FrameWait.h"

namespace BrimelFrame::ABFrame {

using engine::tasks::Task;

MetaDllLoadInfo::MetaDllLoadInfo() : MetaDllLoadInfo(runtime::hotrt::DefaultAotImageNames()) {}

MetaDllLoadInfo::MetaDllLoadInfo(const std::vector<std::string>& imageNames) {
  for (const std::string& name : imageNames) MDllPaths.push_back(std::string(kImageFolder) + name + std::string(kImageExtension));
}

const std::vector<std::string>& MetaDllLoadInfo::MAotDllList() {
  static const std::vector<std::string> list = [] {
    // Reorders the default names by position: 2, 4, 3, 0, 1. The at calls throw if there are fewer
    // than five.
    const auto& names = runtime::hotrt::DefaultAotImageNames();
    return std::vector<std::string>{names.at(2), names.at(4), names.at(3), names.at(0), names.at(1)};
  }();
  return list;
}

Task<void> MetaDllLoadInfo::LoadWebGLMetadataDLL() {
  MyDebuger::LogTime(kTimerLabel);
  // The test reads i before lowering it, so three paths give 2, 1, 0 and an empty list gives no
  // pass. Going backwards, each erase removes the last entry and shifts none still to be loaded.
  for (size_t i = MDllPaths.size(); i-- > 0;) {
    co_await LoadDllAsync(MDllPaths.at(i));
    co_await engine::tasks::NextFrame();
    MDllPaths.erase(MDllPaths.begin() + static_cast<std::ptrdiff_t>(i));
  }
  MyDebuger::LogTime(kTimerLabel);
}

Task<void> MetaDllLoadInfo::LoadDllAsync(std::string path) {
  // The reference is kept for the whole run, as the image stays registered.
  engine::Ref<engine::TextAsset> asset = co_await ResourceManager::Instance()->LoadResource<engine::TextAsset>(path);
  if (!asset) {
    engine::Log::Info("LoadMetadataForAOTAssembly: not found Assets :" + path);
    co_return;
  }
  // A failure is logged and the image dropped from the list all the same, so nobody waits for it.
  runtime::hotrt::AotImageResult result;
  try {
    const std::string& bytes = asset->Bytes();
    result = runtime::hotrt::CurrentHotRuntime::Get().LoadMetadataForAOTAssembly(support::lang::AsBytes(bytes),
                                                 runtime::hotrt::AotImageMode::SuperSet);
  } catch (const std::exception& error) {
    engine::Log::Error("LoadMetadataForAOTAssembly: fail " + path + " " + error.what());
    co_return;
  }
  // A refusal without an exception arrives here as a result, so its reason and code are logged as
  // well.
  if (result.Ok()) {
    engine::Log::Info("LoadMetadataForAOTAssembly: ret:" + path);
  } else {
    engine::Log::Error("LoadMetadataForAOTAssembly: fail " + path + " " + result.reason + " ret:" + std::to_string(result.Code()));
  }
}

}  // namespace BrimelFrame::ABFrame
