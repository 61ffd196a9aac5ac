#pragma once
// The one loaded version settings asset, for every reader (the bundle manager's MVersionInfo
// hands this out). Loaded from the built-in resources on first use and again whenever the held
// asset is gone. Main thread only.

#include "assets/VersionInfo.h"
#include "engine/core/Ref.h"

namespace BrimelFrame {

class VersionInfoSource {
 public:
  VersionInfoSource() = delete;

  // Null, with "请在Resource文件创建 VersionInfoAssets" on the error log, when the built-in
  // resources hold no such settings asset.
  static engine::Ref<VersionInfo> MVersionInfo();
};

}  // namespace BrimelFrame
