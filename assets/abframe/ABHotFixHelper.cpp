/*
 * Start-up unpacks the built-in archive first and only then requests the tables, while bundle
 * loads go through the shared download rule.
 */
#include "assets/abframe/ABHotFixHelper.h"

namespace BrimelFrame::ABFrame {

using engine::tasks::Task;

const ABDownloadStyle& ABHotFixHelper::Style() {
  static const ABDownloadStyle style{.failurePrefix = std::string(kClassName) + "/www ERROR/"};
  return style;
}

void ABHotFixHelper::LoadABConfig(ConfigCallback cb) {
  InitUrl();
  if (!_unZipHandler) _unZipHandler = std::make_unique<ABUnZipHandler>();
  LoadTables(std::move(cb)).Forget();
}

Task<void> ABHotFixHelper::LoadTables(ConfigCallback cb) {
  co_await _unZipHandler->UnPackToPersistent();
  // The slots are made with a cap of 0, which lets one download run at a time; the settings' value
  // replaces it before the MD5 table, which bundle loads wait for, is requested.
  _loadingSlots->SetCap(MversionInfo->MaxCDNSyncLoadCount);
  GetABMD5Info().Forget();
  std::optional<AssetBundleConfig> config = co_await GetAssetBundleConfigByCDN();
  if (cb) cb(std::move(config));
}

Task<engine::Ref<engine::AssetBundle>> ABHotFixHelper::LoadAssetBundle(std::string name) {
  return ABDownloadRule::Load(this, Style(), _loadingSlots, std::move(name));
}

}  // namespace BrimelFrame::ABFrame
