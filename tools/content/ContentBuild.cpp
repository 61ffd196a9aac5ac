/*
 * Builds a complete set of content files from a description: bundles, their archive, the catalogue
 * and checksum tables, and the built-in settings and resources. Bundles are made by parallel
 * workers, which write them straight to the output and hand back a checksum record; the rest
 * follows on the calling thread. The order matters, because the archive is made from bundle files
 * already written and the checksum table needs the workers' records. A build goes either to the
 * caller's output or, through Make, to a map in memory.
 */
#include "tools/content/ContentBuild.h"

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "assets/AssetCryptoSettingsAsset.h"
#include "assets/BundleCipher.h"
#include "assets/Crc32.h"
#include "assets/MD5Manager.h"
#include "assets/TableXml.h"
#include "assets/VersionInfo.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/TypeRegistry.h"
#include "tools/content/writers/ZipArchiveWriter.h"
#include "support/lang/ByteView.h"
#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"
#include "tools/content/ParallelJobs.h"
#include "tools/content/writers/BundleWriter.h"
#include "tools/content/writers/ZipArchiveWriter.h"

namespace vostre::content {
namespace {

using BrimelFrame::VersionInfo;
using BrimelFrame::ABFrame::AssetCryptoSettings;
using assets::tables::ABBase;
using assets::tables::ABMD5;
using assets::tables::ABMD5Base;
using assets::tables::AssetBundleConfig;

std::string Bytes(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The bundle's bytes before any encryption. Assets and dependencies keep the description's order,
// and an asset's file name is its name plus the extension of its kind.
std::string PlainBundle(const ContentDescription& description, size_t index) {
  const BundleSource& bundle = description.bundles[index];
  engine::BundleWriter writer(bundle.name);
  for (const std::string& dependency : bundle.dependencies) writer.AddDependency(dependency);
  for (size_t a = 0; a < bundle.assets.size(); ++a) {
    const AssetSource& asset = bundle.assets[a];
    writer.AddAsset(asset.name, asset.kind, description.AssetBytes(index, a),
                    asset.name + "." + std::string(engine::AssetKindExtension(asset.kind)));
  }
  return writer.Write();
}

AssetBundleConfig Catalogue(const ContentDescription& description) {
  const std::vector<std::vector<std::string>> loadOrders = description.LoadOrders();
  AssetBundleConfig config;
  // Creates the list even when there are no bundles, so the table then holds an empty list rather
  // than none.
  config.ABList.emplace();
  for (size_t b = 0; b < description.bundles.size(); ++b) {
    const BundleSource& bundle = description.bundles[b];
    // Copied into optional strings, the element type of the table's list. The order belongs to the
    // bundle, so its assets share it.
    const std::vector<std::optional<std::string>> loadOrder(loadOrders[b].begin(), loadOrders[b].end());
    for (const AssetSource& asset : bundle.assets) {
      // The checksum is that of the asset's path, not of its content.
      config.ABList->push_back(ABBase{asset.path, Crc32::GetCrc32(asset.path), bundle.name, asset.name, loadOrder});
    }
  }
  return config;
}

// A memory build: the files in a map, filled by the workers under a lock.
class MemoryOutput final : public BuildOutput {
 public:
  void Write(const std::string& file, std::string_view bytes) override {
    // Workers write different files but share this one map, and inserting into it from several
    // threads at once needs the lock.
    std::lock_guard lock(mutex_);
    files_[file] = std::string(bytes);
  }

  void WriteStoredArchive(const std::string& file, const std::vector<ArchiveEntry>& entries) override {
    engine::ZipArchiveWriter archive;
    // Reads the map without the lock, which holds because the workers are done by now. A file not
    // yet written makes at() throw.
    for (const ArchiveEntry& entry : entries) archive.Add(entry.name, files_.at(entry.file), engine::ZipArchiveWriter::Method::Store);
    // Write takes the lock itself; holding it here as well would deadlock, as the mutex is not
    // recursive.
    Write(file, archive.Write());
  }

  // Moves the map out, so it is for one call at the end of the build.
  BuildFiles Take() { return std::move(files_); }

 private:
  std::mutex mutex_;
  BuildFiles files_;
};

std::unique_ptr<VersionInfo> VersionSettings(const ContentDescription& description) {
  auto info = std::make_unique<VersionInfo>();
  info->MChannel = description.channel;
  info->MaxCDNSyncLoadCount = description.maxCdnSyncLoadCount;
  info->Version = description.version;
  info->BuildApkEngineVersion = description.engineVersion;
  info->BundleVersionCode = description.bundleCode;
  info->PlatformInfos = description.platforms;
  // The build's own encryption setting replaces whatever each platform entry carried.
  for (auto& platform : *info->PlatformInfos) platform.MEncrypted = description.encrypted;
  return info;
}

// A built-in settings asset file: {"type": ..., "value": {...}} with the fields in declaration order.
template <class T>
std::string SettingsFile(const T& record) {
  const engine::RecordType* type = engine::TypeRegistry::Instance().Find<T>();
  // An ordered object keeps "type" ahead of "value"; the plain json type would sort keys by name.
  nlohmann::ordered_json file;
  file["type"] = type->Name();
  file["value"] = engine::TypeRegistry::Instance().Write(record);
  return file.dump(2) + "\n";
}

std::string CryptoSettingsFile(const AssetCryptoSettings& settings) {
  BrimelFrame::ABFrame::AssetCryptoSettingsAsset asset;
  // Copies just the settings part into the asset type. SettingsFile finds the type name from its
  // static argument type, so passing the settings directly would write a different name.
  static_cast<AssetCryptoSettings&>(asset) = settings;
  return SettingsFile(asset);
}

// The built-in name of a table: its file name up to the first ".".
std::string ResourceFile(const std::string& fileName) {
  // "a.b.c" becomes "a.bytes". Without a dot, find gives npos and the whole name is kept.
  return fileName.substr(0, fileName.find('.')) + ".bytes";
}

}  // namespace

BuildFiles ContentBuild::Make(const ContentDescription& description, size_t workers) {
  // The same steps as a build to another output; just the destination differs.
  MemoryOutput output;
  Write(description, output, workers);
  return output.Take();
}

size_t ContentBuild::Write(const ContentDescription& description, BuildOutput& output, size_t workers) {
  const BrimelFrame::ABFrame::BundleCipher cipher(description.crypto);
  const std::unique_ptr<VersionInfo> version = VersionSettings(description);
  const std::string cdn = "cdn/" + description.appIdentifier + "/";
  const std::string zipFolder = version->ABZipFloderName + "/";
  size_t written = 0;
  // Counts on the calling thread only. The workers below call the output directly, so the plain
  // counter is not shared between threads.
  auto write = [&](const std::string& file, std::string_view bytes) {
    output.Write(file, bytes);
    ++written;
  };

  // Sized beforehand so that each record can go to its bundle's index; the table keeps the
  // description's order whichever worker finishes first.
  ABMD5 md5{description.version, std::vector<ABMD5Base>(description.bundles.size())};
  ParallelJobs<ABMD5Base>::Run(
      description.bundles.size(), workers,
      [&](size_t index) {
        const BundleSource& bundle = description.bundles[index];
        const std::string plain = PlainBundle(description, index);
        // Encrypted once, then written to both places, so the two copies are identical.
        const std::string stored =
            description.encrypted
                ? Bytes(cipher.EncryptFileContent(support::lang::AsBytes(plain), description.crypto.CommonKey))
                : plain;
        output.Write("bundles/" + bundle.name, stored);
        output.Write(cdn + zipFolder + bundle.name, stored);
        // Hash and size are taken from the stored bytes, encrypted if the build is, so they can be
        // compared with the file as delivered.
        return ABMD5Base{bundle.name, BrimelFrame::ABFrame::MD5Manager::Md5(stored), static_cast<float>(stored.size())};
      },
      [&](size_t index, ABMD5Base&& record) { (*md5.ABMD5List)[index] = std::move(record); });
  // Two copies for each bundle, added here because the workers bypass the counter.
  written += 2 * description.bundles.size();

  std::vector<BuildOutput::ArchiveEntry> archive;
  // Entries are named as under the zip folder but read from the copies in "bundles/", which
  // therefore must exist first.
  for (const BundleSource& bundle : description.bundles) archive.push_back({zipFolder + bundle.name, "bundles/" + bundle.name});
  output.WriteStoredArchive(version->ABZipFloderName + ".zip", archive);
  ++written;

  const AssetBundleConfig catalogue = Catalogue(description);
  const std::string catalogueBytes = Bytes(assets::tables::WriteAssetBundleConfig(catalogue));
  const std::string md5Bytes = Bytes(assets::tables::WriteABMD5(md5));
  // The empty folder stands for the output's root, so both tables are written there and again for
  // the CDN from the same bytes.
  for (const std::string& folder : {std::string(), cdn}) {
    write(folder + version->ABConfigName, catalogueBytes);
    write(folder + version->ABMD5FileName, md5Bytes);
  }
  write("AssetbundleConfig.xml", BrimelFrame::ABFrame::TableXml::Write(catalogue));
  write("ABMD5.xml", BrimelFrame::ABFrame::TableXml::Write(md5));
  write(cdn + std::string(BrimelFrame::ABFrame::CDNABUpdateInfo::kFileName), description.updateInfo.ToJson());

  write("Resources/" + std::string(VersionInfo::kResourceName) + ".asset", SettingsFile(*version));
  write("Resources/" + std::string(AssetCryptoSettings::kResourceName) + ".asset", CryptoSettingsFile(description.crypto));
  // The built-in copies hold the same bytes as the tables above under a ".bytes" name.
  write("Resources/" + ResourceFile(version->ABConfigName), catalogueBytes);
  write("Resources/" + ResourceFile(version->ABMD5FileName), md5Bytes);
  for (const AssetSource& resource : description.resources) {
    write("Resources/" + resource.name + "." + std::string(engine::AssetKindExtension(resource.kind)), resource.bytes);
  }
  // Besides two files per bundle and one per resource there are 12 fixed ones: the archive, four
  // table copies, two XML files, the update info and four under "Resources/". Three bundles and
  // two resources give 6 + 2 + 12 = 20.
  return written;
}

// hardware_concurrency may return 0 when the number is unknown; at least one worker is needed.
size_t ContentBuild::DefaultWorkers() { return std::max(1u, std::thread::hardware_concurrency()); }

}  // namespace vostre::content
