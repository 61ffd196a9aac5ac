/*
 * Bundles come from local files only: start-up unpacks the built-in archive and then reads both
 * tables locally, while LoadAssetBundle polls the unpack handler once a frame before it reads.
 */
#include "assets/abframe/ABSingletonHelper.h"

#include "support/lang/Exceptions.h"
#include "engine/tasks/FrameWait.h"

namespace BrimelFrame::ABFrame {

using engine::tasks::Task;

void ABSingletonHelper::LoadABConfig(ConfigCallback cb) {
  InitUrl();
  if (!_unZipHandler) _unZipHandler = std::make_unique<ABUnZipHandler>();
  LoadTables(std::move(cb)).Forget();
}

Task<void> ABSingletonHelper::LoadTables(ConfigCallback cb) {
  co_await _unZipHandler->UnPackToPersistent();
  GetABMD5InfoByLocal();
  std::optional<AssetBundleConfig> config = co_await GetAssetBundleConfigByLocal();
  if (cb) cb(std::move(config));
}

Task<engine::Ref<engine::AssetBundle>> ABSingletonHelper::LoadAssetBundle(std::string name) {
  // LoadABConfig creates the handler, so null means start-up was never begun and there is no
  // unpack state to wait on.
  if (!_unZipHandler) throw support::lang::NullReferenceError("the bundle tables were never loaded");
  while (!_unZipHandler->MUnzipOver()) co_await engine::tasks::NextFrame();
  // No download follows a miss: whatever the local read yields is the result.
  co_return GetLocalAssetBundle(name);
}

Task<std::optional<CDNABUpdateInfo>> ABSingletonHelper::GetUseCDNConfig() { co_return DefaultUpdateInfo(); }

}  // namespace BrimelFrame::ABFrame
