#pragma once
// Load mode 0: assets come from the editor's project, so the host has no catalogue and no bundles.
// Start-up therefore never completes in the host; the mode exists for content made in the editor.

#include "assets/abframe/BaseABHelper.h"

namespace BrimelFrame::ABFrame {

class ABEditorHelper : public BaseABHelper {
 public:
  static constexpr const char* kNoBundlesText = "编辑器模式下不需要加载AssetBundle";

  // Calls back at once with no catalogue.
  void LoadABConfig(ConfigCallback cb) override;
  // Logs kNoBundlesText and yields none.
  engine::tasks::Task<engine::Ref<engine::AssetBundle>> LoadAssetBundle(std::string name) override;
  // The default update information, made on the first request.
  engine::tasks::Task<std::optional<CDNABUpdateInfo>> GetUseCDNConfig() override;
};

}  // namespace BrimelFrame::ABFrame
