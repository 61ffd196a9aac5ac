// The version settings' fields, in declaration order, for the built-in settings asset.

#include "assets/VersionInfo.h"
#include "engine/assets/TypeRegistry.h"

namespace BrimelFrame {
namespace {

// Initialisers in one source file run from top to bottom, so this record is registered before
// VersionInfo, whose PlatformInfos holds elements of this type.
const engine::RecordRegistration<VersionPlatformInfo> platformInfo("BrimelFrame.VersionPlatformInfo", [](auto& r) {
  // Each text name is paired with its member by hand, so a renamed or added member needs its line
  // here changed too.
  r.Field("CDNUrl", &VersionPlatformInfo::CDNUrl)
      .Field("MRuntimePlatform", &VersionPlatformInfo::MRuntimePlatform)
      .Field("MAssetLoadModel", &VersionPlatformInfo::MAssetLoadModel)
      .Field("MPackageType", &VersionPlatformInfo::MPackageType)
      .Field("MEncrypted", &VersionPlatformInfo::MEncrypted);
});

// kTypeName is a string_view, which does not convert to std::string implicitly, hence the explicit
// construction.
const engine::RecordRegistration<VersionInfo> versionInfo(std::string(VersionInfo::kTypeName), [](auto& r) {
  r.Field("MChannel", &VersionInfo::MChannel)
      .Field("ABMD5FileName", &VersionInfo::ABMD5FileName)
      .Field("ABConfigName", &VersionInfo::ABConfigName)
      .Field("ABZipFloderName", &VersionInfo::ABZipFloderName)
      .Field("MaxCDNSyncLoadCount", &VersionInfo::MaxCDNSyncLoadCount)
      .Field("Version", &VersionInfo::Version)
      .Field("BuildApkEngineVersion", &VersionInfo::BuildApkEngineVersion)
      .Field("BundleVersionCode", &VersionInfo::BundleVersionCode)
      .Field("PlatformInfos", &VersionInfo::PlatformInfos);
});

}  // namespace
}  // namespace BrimelFrame
