/*
 * Calls back inside LoadABConfig with no catalogue, so ABManager builds no table and its start-up
 * callback stays pending; a bundle request logs an error and yields an empty reference.
 */
#include "assets/abframe/ABEditorHelper.h"

#include "framework/MyDebuger.h"

namespace BrimelFrame::ABFrame {

void ABEditorHelper::LoadABConfig(ConfigCallback cb) {
  InitUrl();
  if (cb) cb(std::nullopt);
}

engine::tasks::Task<engine::Ref<engine::AssetBundle>> ABEditorHelper::LoadAssetBundle(std::string) {
  MyDebuger::LogError(kNoBundlesText);
  co_return engine::Ref<engine::AssetBundle>();
}

engine::tasks::Task<std::optional<CDNABUpdateInfo>> ABEditorHelper::GetUseCDNConfig() {
  co_return DefaultUpdateInfo();
}

}  // namespace BrimelFrame::ABFrame
