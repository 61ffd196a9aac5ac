#pragma once
// The version settings of a build, the built-in settings asset "VersionInfoAssets": channel,
// bundle code, version text, the tables' file names and, per platform, how bundles are loaded.
// Nothing changes them at run time except the two platform setters, in memory only. Read it
// through VersionInfoSource::MVersionInfo().

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Channel.h"
#include "assets/VersionPlatformInfo.h"
#include "engine/app/RuntimePlatform.h"
#include "engine/assets/SettingsAsset.h"

namespace BrimelFrame {

class VersionInfo : public engine::SettingsAsset {
 public:
  static constexpr std::string_view kResourceName = "VersionInfoAssets";
  static constexpr std::string_view kTypeName = "BrimelFrame.VersionInfo";

  Channel MChannel = Channel::Normal;
  std::string ABMD5FileName = "ABMD5.bytes";
  std::string ABConfigName = "AssetbundleConfig.bytes";
  std::string ABZipFloderName = "StreamingAssets";
  int32_t MaxCDNSyncLoadCount = 20;
  std::string Version;
  std::string BuildApkEngineVersion;
  int32_t BundleVersionCode = 0;
  std::optional<std::vector<VersionPlatformInfo>> PlatformInfos;  // none: not set in the content

  // The running app's identifier.
  std::string PackageName() const;
  // Persistent-data path + "/" + ABZipFloderName.
  std::string MUnPackPath() const;

  // The first record for the platform; null, with an engine error line, when there is none.
  // Callers check the result: content without the running platform's record is a build fault.
  VersionPlatformInfo* GetRuntimePlatformInfo(engine::RuntimePlatform platform);
  const VersionPlatformInfo* GetRuntimePlatformInfo(engine::RuntimePlatform platform) const;
  VersionPlatformInfo* GetCurPlatformInfo();
  const VersionPlatformInfo* GetCurPlatformInfo() const;

  // Change the platform's record in memory; log as the look-up does when there is none.
  void ChangetPlatFormAssetLoadModel(engine::RuntimePlatform platform, ABFrame::AssetLoadModel assetLoadModel);
  void ChangetPlatFormAssetPackageType(engine::RuntimePlatform platform, PackageType packageType);

  // One line for logs.
  std::string ToString() const;
};

}  // namespace BrimelFrame
