#pragma once
// Builds a bundle archive: "bundle.json" plus the asset files and their companions, written by
// ZipArchiveWriter, so the same input gives the same bytes. The content tool and tests make their
// bundles with it.

#include <string>

#include "engine/assets/AssetKind.h"
#include "engine/assets/BundleDescription.h"
#include "tools/content/writers/ZipArchiveWriter.h"

namespace engine {

class BundleWriter {
 public:
  explicit BundleWriter(std::string bundleName);

  BundleWriter& AddDependency(std::string bundleName);
  // file defaults to the asset name. ArgumentError for an empty or repeated asset name and for a
  // file name that is unsafe, "bundle.json" or already used.
  BundleWriter& AddAsset(std::string name, AssetKind kind, std::string bytes, std::string file = {});
  // A file that assets refer to (a texture's texels).
  BundleWriter& AddFile(std::string file, std::string bytes);

  const BundleDescription& Description() const { return description_; }
  std::string Write() const;
  // Atomically; false with error set on failure.
  bool WriteToFile(const std::string& path, std::string& error) const;

 private:
  BundleDescription description_;
  ZipArchiveWriter files_;
};

}  // namespace engine
