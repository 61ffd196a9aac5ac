/*
 * Collects a description and the archive's files side by side, and joins them only when the bundle
 * is written. Each added asset gives one file entry and one description entry. The description
 * becomes "bundle.json" last, when it lists everything added so far.
 */
#include "tools/content/writers/BundleWriter.h"

#include "engine/assets/FileBytes.h"
#include "engine/core/AtomicFile.h"
#include "support/lang/Exceptions.h"

namespace engine {

BundleWriter::BundleWriter(std::string bundleName) {
  if (bundleName.empty()) throw support::lang::ArgumentError("a bundle needs a name");
  description_.name = std::move(bundleName);
}

BundleWriter& BundleWriter::AddDependency(std::string bundleName) {
  if (bundleName.empty()) throw support::lang::ArgumentError("a dependency needs a name");
  description_.dependencies.push_back(std::move(bundleName));
  return *this;
}

BundleWriter& BundleWriter::AddAsset(std::string name, AssetKind kind, std::string bytes, std::string file) {
  if (name.empty()) throw support::lang::ArgumentError("an asset needs a name");
  for (const auto& asset : description_.assets) {
    if (asset.name == name) throw support::lang::ArgumentError("the asset " + name + " is added twice");
  }
  if (file.empty()) file = name;
  // Adding the file comes before the description entry: if the name is refused, the description
  // does not list an asset without a file. The name is copied because the entry still needs it.
  AddFile(file, std::move(bytes));
  description_.assets.push_back({std::move(name), kind, std::move(file)});
  return *this;
}

BundleWriter& BundleWriter::AddFile(std::string file, std::string bytes) {
  if (file == BundleDescription::kFileName) throw support::lang::ArgumentError("bundle.json is the description");
  files_.Add(std::move(file), std::move(bytes));
  return *this;
}

std::string BundleWriter::Write() const {
  // Works on a copy, so "bundle.json" never enters files_ and Write can be called again after more
  // additions.
  ZipArchiveWriter archive = files_;
  archive.Add(BundleDescription::kFileName, description_.ToJson());
  return archive.Write();
}

bool BundleWriter::WriteToFile(const std::string& path, std::string& error) const {
  std::string bytes;
  try {
    bytes = Write();
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  // A returned value is the reason for a failure; none means the file was written.
  if (auto reason = AtomicFile::TryWrite(path, bytes)) {
    error = path + ": " + *reason;
    return false;
  }
  return true;
}

}  // namespace engine
