#pragma once
// The whole-app update check of start-up: when the update information asks for a forced update and
// the installed build is older than the one it names, the built-in app-update panel is put under
// the first canvas and entered. Start-up stops at the catalogue while the panel exists.

#include <cstdint>
#include <memory>

#include "assets/CDNABUpdateInfo.h"
#include "startup/MainAppUpdatePanel.h"

namespace vostre::app {

class ForcedUpdateCheck {
 public:
  static constexpr const char* kPanelResource = "AppUpdatePanel";

  // Only a forced update to a higher bundle code than the installed one counts.
  static bool Due(const BrimelFrame::ABFrame::CDNABUpdateInfo& info, int32_t installedBundleCode);
  // The panel entered with info; null, with an error logged, when the built-in panel is missing.
  static std::unique_ptr<BrimelFrame::ABFrame::MainAppUpdatePanel> Open(const BrimelFrame::ABFrame::CDNABUpdateInfo& info);
};

}  // namespace vostre::app
