#pragma once
// Turns a content description into every file of a content build, keyed by the path below the
// output folder:
//
//   bundles/<bundle>                      stored form (marker + cipher text when encrypted)
//   AssetbundleConfig.bytes, ABMD5.bytes  the catalogue and MD5 table (object streams)
//   AssetbundleConfig.xml, ABMD5.xml      their XML twins
//   StreamingAssets.zip                   the built-in archive, entries "StreamingAssets/<bundle>"
//   cdn/<app id>/                         CDNABUpdateInfo.json, the two tables,
//                                         StreamingAssets/<bundle>
//   Resources/                            VersionInfoAssets.asset, AssetCryptoSettings.asset and
//                                         the two tables as text assets
//
// The same description always gives the same bytes, whatever the number of workers: bundles and
// archives are written with their entries in a fixed order and with fixed dates, the cipher's IV
// is fixed, JSON members come in declaration order, tables list bundles in description order.
//
// Bundles are made on worker threads (read the sources, pack, encrypt, hash, write), one bundle a
// job; each worker hands its bundle's MD5 record back whole to the calling thread, which writes
// the tables and the archive once every bundle is written. The built-in archive stores the
// bundles as they are: they are encrypted or already packed, and deflating them again gains
// nothing.

#include <cstddef>
#include <map>
#include <string>

#include "tools/content/BuildOutput.h"
#include "tools/content/ContentDescription.h"

namespace vostre::content {

using BuildFiles = std::map<std::string, std::string>;

class ContentBuild {
 public:
  ContentBuild() = delete;

  // Every file in memory.
  static BuildFiles Make(const ContentDescription& description, size_t workers = DefaultWorkers());
  // Every file into output, bundles made on `workers` threads; returns how many files it wrote.
  // The first failure (in description order for the bundles) is raised after the workers stopped.
  static size_t Write(const ContentDescription& description, BuildOutput& output, size_t workers);

  // One worker a processor.
  static size_t DefaultWorkers();
};

}  // namespace vostre::content
