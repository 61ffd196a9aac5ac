/*
 * Answers questions about the version settings from the running app and the per-platform records.
 * Every record look-up, and with it both setters, ends in the const GetRuntimePlatformInfo, which
 * also writes the error lines. The pointers it returns point into PlatformInfos, so changing that
 * vector can leave them dangling.
 */
#include "assets/VersionInfo.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "support/lang/ToText.h"

namespace BrimelFrame {

std::string VersionInfo::PackageName() const { return engine::Application::Identifier(); }

std::string VersionInfo::MUnPackPath() const { return engine::Application::PersistentDataPath() + "/" + ABZipFloderName; }

const VersionPlatformInfo* VersionInfo::GetRuntimePlatformInfo(engine::RuntimePlatform platform) const {
  // This covers a list that was not set; a list that is set but empty passes here and ends at the
  // "not found" line below.
  if (!PlatformInfos) {
    engine::Log::Error("VersionInfoAssets 请设置对应平台的资源加载信息 " + engine::RuntimePlatformName(platform));
    return nullptr;
  }
  for (const VersionPlatformInfo& info : *PlatformInfos) {
    if (info.MRuntimePlatform == platform) return &info;
  }
  engine::Log::Error("VersionInfoAssets GetPlatFormInfoByRuntimePlatform not found PlatForm " +
                     engine::RuntimePlatformName(platform));
  return nullptr;
}

VersionPlatformInfo* VersionInfo::GetRuntimePlatformInfo(engine::RuntimePlatform platform) {
  // as_const selects the const overload; without it this would call itself forever. Casting const
  // away is allowed because this object is not const here.
  return const_cast<VersionPlatformInfo*>(std::as_const(*this).GetRuntimePlatformInfo(platform));
}

const VersionPlatformInfo* VersionInfo::GetCurPlatformInfo() const {
  return GetRuntimePlatformInfo(engine::Application::Platform());
}

VersionPlatformInfo* VersionInfo::GetCurPlatformInfo() { return GetRuntimePlatformInfo(engine::Application::Platform()); }

void VersionInfo::ChangetPlatFormAssetLoadModel(engine::RuntimePlatform platform, ABFrame::AssetLoadModel assetLoadModel) {
  // With two records for one platform only the first changes, the one look-ups return.
  if (VersionPlatformInfo* info = GetRuntimePlatformInfo(platform)) info->MAssetLoadModel = assetLoadModel;
}

void VersionInfo::ChangetPlatFormAssetPackageType(engine::RuntimePlatform platform, PackageType packageType) {
  if (VersionPlatformInfo* info = GetRuntimePlatformInfo(platform)) info->MPackageType = packageType;
}

std::string VersionInfo::ToString() const {
  return "PackageName " + PackageName() + "BundleVersionCode " + support::lang::ToText(BundleVersionCode) +
         " EngineVersion " + BuildApkEngineVersion + " version " + Version;
}

}  // namespace BrimelFrame
