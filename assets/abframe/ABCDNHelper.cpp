/*
 * Start-up is a chain of detached coroutines: LoadABConfig starts FetchUpdateInfo, which fills
 * MUpdateInfo and starts GetAssetbundleConfig, which reads the tables and calls back. Bundle loads
 * take no part in the chain; they go to the shared download rule, which itself waits for the MD5
 * table.
 */
#include "assets/abframe/ABCDNHelper.h"

#include "framework/MyDebuger.h"
#include "engine/tasks/FrameWait.h"

namespace BrimelFrame::ABFrame {

using engine::tasks::Task;

const ABDownloadStyle& ABCDNHelper::Style() {
  static const ABDownloadStyle style{.tableWaitFirst = true,
                                     .logLocalRead = true,
                                     .frameBeforeLocalHit = true,
                                     .retryWhenStopped = true,
                                     .failurePrefix = "",
                                     .reportDataSize = true};
  return style;
}

void ABCDNHelper::InitCDNurl() { BaseABHelper::InitCDNurl(); }

void ABCDNHelper::LoadABConfig(ConfigCallback cb) {
  InitUrl();
  _loadingSlots->SetCap(MversionInfo->MaxCDNSyncLoadCount);
  FetchUpdateInfo(std::move(cb)).Forget();
}

Task<void> ABCDNHelper::FetchUpdateInfo(ConfigCallback cb) {
  std::optional<CDNABUpdateInfo> info = co_await GetUseCDNConfig();
  // GetAssetbundleConfig dereferences MUpdateInfo without a check, so it may start only once this
  // member is filled.
  MUpdateInfo = std::move(info);
  while (!MUpdateInfo) co_await engine::tasks::NextFrame();
  GetAssetbundleConfig(std::move(cb)).Forget();
}

Task<void> ABCDNHelper::GetAssetbundleConfig(ConfigCallback cb) {
  MyDebuger::InitLogger(MUpdateInfo->OpenLog ? LogLevel::All : LogLevel::Error);
  std::optional<AssetBundleConfig> config;
  if (MUpdateInfo->UseCDN) {
    config = co_await GetAssetBundleConfigByCDN();
    // Not awaited, so the catalogue can be handed out before the MD5 table is in; loads requested
    // meanwhile wait in ABDownloadRule while that table is empty.
    GetABMD5Info().Forget();
  } else {
    config = co_await GetAssetBundleConfigByLocal();
    GetABMD5InfoByLocal();
  }
  if (cb) cb(std::move(config));
}

Task<engine::Ref<engine::AssetBundle>> ABCDNHelper::LoadAssetBundle(std::string name) {
  return ABDownloadRule::Load(this, Style(), _loadingSlots, std::move(name));
}

}  // namespace BrimelFrame::ABFrame
