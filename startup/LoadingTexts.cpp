/*
 * Builds the texts by plain joining, each part with its own leading space, so ResTextVersion can
 * be appended to ResText directly.
 */
#include "startup/LoadingTexts.h"

#include "assets/AssetLoadModel.h"
#include "assets/PackageType.h"

namespace vostre::app {

// Code 12 with version 1.0.3 gives " code 12 v 1.0.3".
std::string VersionText(const BrimelFrame::VersionInfo& version) {
  return " code " + std::to_string(version.BundleVersionCode) + " v " + version.Version;
}

std::string ResText(const BrimelFrame::VersionPlatformInfo& platform) {
  return " M " + BrimelFrame::ABFrame::ToString(platform.MAssetLoadModel) + " T " + BrimelFrame::ToString(platform.MPackageType);
}

std::string ResTextVersion(const std::string& md5Version) { return " v " + md5Version; }

}  // namespace vostre::app
