#include "tools/content/ContentBuild.h"

#include <nlohmann/json.hpp>

#include "assets/AssetCryptoSettingsAsset.h"
#include "assets/BundleCipher.h"
#include "assets/Crc32.h"
#include "assets/MD5Manager.h"
#include "assets/TableXml.h"
#include "assets/VersionInfo.h"
#include "engine/assets/AssetKind.h"
#include "tools/content/writers/BundleWriter.h"
#include "engine/assets/TypeRegistry.h"
#include "tools/content/writers/ZipArchiveWriter.h"
#include "support/lang/ByteView.h"
#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"

namespace vostre::content {
namespace {

using BrimelFrame::VersionInfo;
using BrimelFrame::ABFrame::AssetCryptoSettings;
using assets::tables::ABBase;
using assets::tables::ABMD5;
using assets::tables::ABMD5Base;
using assets::tables::AssetBundleConfig;

std::string Bytes(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string PlainBundle(const BundleSource& bundle) {
  engine::BundleWriter writer(bundle.name);
  for (const std::string& dependency : bundle.dependencies) writer.AddDependency(dependency);
  for (const AssetSource& asset : bundle.assets) {
    writer.AddAsset(asset.name, asset.kind, asset.bytes, asset.name + "." + std::string(engine::AssetKindExtension(asset.kind)));
  }
  return writer.Write();
}

AssetBundleConfig Catalogue(const ContentDescription& description) {
  AssetBundleConfig config;
  config.ABList.emplace();
  for (const BundleSource& bundle : description.bundles) {
    const std::vector<std::string> order = description.LoadOrder(bundle.name);
    const std::vector<std::optional<std::string>> loadOrder(order.begin(), order.end());
    for (const AssetSource& asset : bundle.assets) {
      config.ABList->push_back(ABBase{asset.path, Crc32::GetCrc32(asset.path), bundle.name, asset.name, loadOrder});
    }
  }
  return config;
}

std::unique_ptr<VersionInfo> VersionSettings(const ContentDescription& description) {
  auto info = std::make_unique<VersionInfo>();
  info->MChannel = description.channel;
  info->MaxCDNSyncLoadCount = description.maxCdnSyncLoadCount;
  info->Version = description.version;
  info->BuildApkEngineVersion = description.engineVersion;
  info->BundleVersionCode = description.bundleCode;
  info->PlatformInfos = description.platforms;
  for (auto& platform : *info->PlatformInfos) platform.MEncrypted = description.encrypted;
  return info;
}

// A built-in settings asset file: {"type": ..., "value": {...}} with the fields in declaration order.
template <class T>
std::string SettingsFile(const T& record) {
  const engine::RecordType* type = engine::TypeRegistry::Instance().Find<T>();
  nlohmann::ordered_json file;
  file["type"] = type->Name();
  file["value"] = engine::TypeRegistry::Instance().Write(record);
  return file.dump(2) + "\n";
}

std::string CryptoSettingsFile(const AssetCryptoSettings& settings) {
  BrimelFrame::ABFrame::AssetCryptoSettingsAsset asset;
  static_cast<AssetCryptoSettings&>(asset) = settings;
  return SettingsFile(asset);
}

// The built-in name of a table: its file name up to the first ".".
std::string ResourceFile(const std::string& fileName) {
  return fileName.substr(0, fileName.find('.')) + ".bytes";
}

}  // namespace

BuildFiles ContentBuild::Make(const ContentDescription& description) {
  BuildFiles files;
  const BrimelFrame::ABFrame::BundleCipher cipher(description.crypto);
  const std::unique_ptr<VersionInfo> version = VersionSettings(description);
  const std::string cdn = "cdn/" + description.appIdentifier + "/";
  const std::string zipFolder = version->ABZipFloderName + "/";

  ABMD5 md5{description.version, std::vector<ABMD5Base>{}};
  engine::ZipArchiveWriter archive;
  for (const BundleSource& bundle : description.bundles) {
    const std::string plain = PlainBundle(bundle);
    const std::string stored =
        description.encrypted
            ? Bytes(cipher.EncryptFileContent(support::lang::AsBytes(plain),
                                              description.crypto.CommonKey))
            : plain;
    md5.ABMD5List->push_back(
        ABMD5Base{bundle.name, BrimelFrame::ABFrame::MD5Manager::Md5(stored), static_cast<float>(stored.size())});
    archive.Add(zipFolder + bundle.name, stored);
    files["bundles/" + bundle.name] = stored;
    files[cdn + zipFolder + bundle.name] = stored;
  }

  const AssetBundleConfig catalogue = Catalogue(description);
  const std::string catalogueBytes = Bytes(assets::tables::WriteAssetBundleConfig(catalogue));
  const std::string md5Bytes = Bytes(assets::tables::WriteABMD5(md5));
  for (const std::string& folder : {std::string(), cdn}) {
    files[folder + version->ABConfigName] = catalogueBytes;
    files[folder + version->ABMD5FileName] = md5Bytes;
  }
  files["AssetbundleConfig.xml"] = BrimelFrame::ABFrame::TableXml::Write(catalogue);
  files["ABMD5.xml"] = BrimelFrame::ABFrame::TableXml::Write(md5);
  files[version->ABZipFloderName + ".zip"] = archive.Write();
  files[cdn + std::string(BrimelFrame::ABFrame::CDNABUpdateInfo::kFileName)] = description.updateInfo.ToJson();

  files["Resources/" + std::string(VersionInfo::kResourceName) + ".asset"] = SettingsFile(*version);
  files["Resources/" + std::string(AssetCryptoSettings::kResourceName) + ".asset"] = CryptoSettingsFile(description.crypto);
  files["Resources/" + ResourceFile(version->ABConfigName)] = catalogueBytes;
  files["Resources/" + ResourceFile(version->ABMD5FileName)] = md5Bytes;
  return files;
}

}  // namespace vostre::content
