#pragma once
// How the asset store works on one platform: content-network address, load mode, package kind and
// whether stored bundles are encrypted.

#include <string>

#include "assets/AssetLoadModel.h"
#include "assets/PackageType.h"
#include "engine/app/RuntimePlatform.h"

namespace BrimelFrame {

struct VersionPlatformInfo {
  // The base address; the app's folder is this, the app identifier and "/", so it ends in "/".
  std::string CDNUrl;
  engine::RuntimePlatform MRuntimePlatform = static_cast<engine::RuntimePlatform>(0);
  ABFrame::AssetLoadModel MAssetLoadModel = ABFrame::AssetLoadModel::EditorSumalter;
  PackageType MPackageType = PackageType::Produce;
  bool MEncrypted = true;

  bool operator==(const VersionPlatformInfo&) const = default;
};

}  // namespace BrimelFrame
