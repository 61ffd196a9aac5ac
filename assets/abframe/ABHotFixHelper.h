#pragma once
// Load mode 2: the built-in archive plus hot fixes. The archive is unpacked once per bundle code,
// the tables come from the content network, and a bundle whose local file is missing or differs
// from the MD5 table is downloaded. The update information is fetched anew on every request.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ABUnZipHandler.h"
#include "assets/abframe/ABDownloadRule.h"
#include "assets/abframe/BaseABHelper.h"

namespace BrimelFrame::ABFrame {

class ABHotFixHelper : public BaseABHelper {
 public:
  static constexpr const char* kClassName = "ABHotFixHelper";

  // Returns at once; unpacks, starts the MD5 table, then calls back with the catalogue.
  void LoadABConfig(ConfigCallback cb) override;
  // A failed download raises WebRequestError once the app stopped playing.
  engine::tasks::Task<engine::Ref<engine::AssetBundle>> LoadAssetBundle(std::string name) override;

  int32_t CurLoadingCount() const { return _loadingSlots->running(); }

 private:
  static const ABDownloadStyle& Style();
  engine::tasks::Task<void> LoadTables(ConfigCallback cb);

  std::unique_ptr<ABUnZipHandler> _unZipHandler;
  std::string _localAssetBundleFloder;
  // The running count and the cap (_curLoadingCount and _maxLoadingCount).
  std::shared_ptr<DownloadSlots> _loadingSlots = std::make_shared<DownloadSlots>(0);
};

}  // namespace BrimelFrame::ABFrame
