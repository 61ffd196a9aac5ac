#pragma once
// The plain description a content build starts from (JSON):
//
//   {
//     "appIdentifier": "com.kelvora.sornelwicket.gp",   the content-network folder's name
//     "bundleCode": 100, "version": "1.0.0",             version settings and MD5 table version
//     "engineVersion": "", "channel": "Normal", "maxCdnSyncLoadCount": 20,   optional
//     "platforms": [{"platform": "LinuxPlayer", "cdnUrl": "http://127.0.0.1:8080/",
//                    "loadModel": "AllCDN", "packageType": "Produce"}],
//     "encrypted": true,                                 optional, default true
//     "crypto": {"CommonKey": "...", "Salt": "...", "IV": "...", "Marker": "..."},   optional
//     "updateInfo": {"UseCDN": true, ...},               optional, CDNABUpdateInfo members
//     "bundles": [{"name": "ui", "dependencies": ["common"],
//                  "assets": [{"path": "Assets/Prefabs/UI/Login.prefab", "name": "Login",
//                              "type": "template", "value": {...}}]}],
//     "resources": [{"name": "UILoading/UILoadingVIew", "type": "template", "value": {...}}]   optional
//   }
//
// A resource is a built-in resource file, written as Resources/<name>.<extension of its type>; its
// name is a relative path without extension.
//
// An asset's (and a resource's) content is exactly one of "file" (a path relative to the description's folder),
// "text" (inline text) or "value" (inline JSON, written compactly). Unknown members are errors, so
// a misspelt field never goes unnoticed.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetCryptoSettings.h"
#include "assets/CDNABUpdateInfo.h"
#include "assets/Channel.h"
#include "assets/VersionPlatformInfo.h"
#include "engine/assets/AssetKind.h"

namespace vostre::content {

struct AssetSource {
  std::string path;  // project path, the catalogue key
  std::string name;  // name inside the bundle
  engine::AssetKind kind = engine::AssetKind::Text;
  std::string bytes;
  // When not empty, the source file the build reads the bytes from (and bytes stays empty).
  std::filesystem::path file{};
};

// When a description's source files are read: all while it is parsed, or each as the build makes
// its bundle, so that a large content build never holds every source in memory. Text assets are
// the ones read late (their files are only checked to open as regular files); any other kind is
// read and decoded at once, as the check that it loads needs its bytes.
enum class SourceFiles { ReadNow, ReadAtBuild };

struct BundleSource {
  std::string name;
  std::vector<std::string> dependencies;  // direct ones, as written
  std::vector<AssetSource> assets;
};

struct ContentDescription {
  std::string appIdentifier;
  int32_t bundleCode = 0;
  std::string version;
  std::string engineVersion;
  BrimelFrame::Channel channel = BrimelFrame::Channel::Normal;
  int32_t maxCdnSyncLoadCount = 20;
  std::vector<BrimelFrame::VersionPlatformInfo> platforms;
  bool encrypted = true;
  BrimelFrame::ABFrame::AssetCryptoSettings crypto;
  BrimelFrame::ABFrame::CDNABUpdateInfo updateInfo;
  std::vector<BundleSource> bundles;
  // Built-in resources beside the build's own; path is empty, name the resource's name.
  std::vector<AssetSource> resources;

  // Raises DescriptionError naming the field for anything the build could not use: a missing or
  // mistyped member, an unsafe name, a repeated bundle, asset path or catalogue key, an unknown or
  // cyclic dependency, a source file that cannot be read, an asset that does not decode.
  static ContentDescription Parse(std::string_view text, const std::filesystem::path& folder,
                                  SourceFiles sources = SourceFiles::ReadNow);
  static ContentDescription Load(const std::filesystem::path& file, SourceFiles sources = SourceFiles::ReadNow);

  // The bytes of bundles[bundle].assets[asset], read from its file when it has one; raises
  // DescriptionError naming the field when the file cannot be read. Safe to call from several
  // threads at once.
  std::string AssetBytes(size_t bundle, size_t asset) const;

  // Every bundle the named one needs, in load order: dependencies of dependencies first, each once.
  std::vector<std::string> LoadOrder(const std::string& bundle) const;
  // LoadOrder of every bundle, in the order of bundles.
  std::vector<std::vector<std::string>> LoadOrders() const;
};

}  // namespace vostre::content
