#pragma once
// Load mode 3: everything from the content network. The update information is fetched first and
// kept; it says whether the tables come from the content network or from the built-in resources and
// which log level applies. A bundle whose local file is missing or differs from the MD5 table is
// downloaded into persistent storage.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/abframe/ABDownloadRule.h"
#include "assets/abframe/BaseABHelper.h"

namespace BrimelFrame::ABFrame {

class ABCDNHelper : public BaseABHelper {
 public:
  static constexpr int32_t kDefaultMaxLoadingCount = 20;

  // Returns at once; fetches and keeps the update information, then reads the tables and calls back
  // with the catalogue.
  void LoadABConfig(ConfigCallback cb) override;
  engine::tasks::Task<engine::Ref<engine::AssetBundle>> LoadAssetBundle(std::string name) override;
  void InitCDNurl() override;

  // At most count + 1 downloads run at once.
  void SetMaxLoadingCount(int32_t count) { _loadingSlots->SetCap(count); }
  // Kept for the hot-update code; there is nothing to clear.
  void AutoClearCache() {}

  int32_t CurLoadingCount() const { return _loadingSlots->running(); }

 private:
  static const ABDownloadStyle& Style();
  engine::tasks::Task<void> FetchUpdateInfo(ConfigCallback cb);
  engine::tasks::Task<void> GetAssetbundleConfig(ConfigCallback cb);

  // The running count and the cap (_curLoadingCount and _maxLoadingCount).
  std::shared_ptr<DownloadSlots> _loadingSlots = std::make_shared<DownloadSlots>(kDefaultMaxLoadingCount);
  const std::string _curVersionCodeKey = "CurVersionCodeKey";
  int32_t _curVersionCode = 0;
};

}  // namespace BrimelFrame::ABFrame
