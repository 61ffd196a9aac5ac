/*
 * Unpacks a bundle's bytes, indexes the entries by name, parses bundle.json and confirms that each
 * asset it lists has an entry. A step that fails returns early with error_ set and description_
 * still empty, which is the state good() tests.
 */
#include "engine/assets/BundleArchive.h"

#include "engine/assets/ZipArchiveReader.h"

namespace engine {

BundleArchive BundleArchive::Read(std::string_view bytes) {
  BundleArchive archive;
  std::string error;
  auto contents = ZipArchiveReader::ReadAll(bytes, error);
  if (!contents) {
    archive.error_ = "damaged archive: " + error;
    return archive;
  }
  archive.rejectedNames_ = std::move(contents->rejectedNames);
  std::unordered_map<std::string, std::string>& files = archive.files_;
  // emplace keeps the first of two entries that share a name.
  for (auto& entry : contents->entries) files.emplace(std::move(entry.name), std::move(entry.bytes));
  auto descriptionFile = files.find(BundleDescription::kFileName);
  if (descriptionFile == files.end()) {
    archive.error_ = "bundle.json is missing";
    return archive;
  }
  if (descriptionFile->second.size() > kMaxDescriptionSize) {
    archive.error_ = "bundle.json is larger than " + std::to_string(kMaxDescriptionSize) + " bytes";
    return archive;
  }
  auto description = BundleDescription::Parse(descriptionFile->second, error);
  if (!description) {
    archive.error_ = "bundle.json: " + error;
    return archive;
  }
  // Erased only after parsing, because Parse reads this entry's text in place.
  files.erase(descriptionFile);
  for (size_t i = 0; i < description->assets.size(); ++i) {
    const auto& asset = description->assets[i];
    if (!files.count(asset.file)) {
      archive.error_ = "bundle.json: assets[" + std::to_string(i) + "].file: the archive has no entry \"" + asset.file + "\"";
      return archive;
    }
  }
  // Set last, so good() turns true only once every asset's file was found.
  archive.description_ = std::move(description);
  return archive;
}

}  // namespace engine
