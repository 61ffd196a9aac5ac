/*
 * Keeps the loaded settings asset in a function-local static; a failed load leaves it empty, so
 * the next call tries, and logs, again.
 */
#include "assets/VersionInfoSource.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace BrimelFrame {

engine::Ref<VersionInfo> VersionInfoSource::MVersionInfo() {
  static engine::Ref<VersionInfo> held;
  if (!held) {
    held = engine::Resources::Load<VersionInfo>(VersionInfo::kResourceName);
    if (!held) engine::Log::Error("请在Resource文件创建 VersionInfoAssets");
  }
  return held;
}

}  // namespace BrimelFrame
