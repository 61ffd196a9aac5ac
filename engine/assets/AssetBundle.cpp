/*
 * Opens a checked archive as a bundle and decodes its assets the first time they are asked for.
 * The loading calls go through LoadMatching, which finds the entry by name, has LoadEntry decode
 * it once and picks the first object that passes a filter. A decoder may call back into
 * LoadMatching for another asset of the bundle, so one load can set off others. Unload drops the
 * entries, the name index and the files together.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/FileBytes.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void LogLoadFailure(const std::string& source, const std::string& reason) {
  Log::Error("AssetBundle: cannot load " + source + ": " + reason);
}

}  // namespace

AssetBundle::AssetBundle(BundleDescription description, std::unordered_map<std::string, std::string> files)
    : Object(description.name), dependencies_(std::move(description.dependencies)), files_(std::move(files)) {
  // The list does not grow after construction, so the Entry reference that LoadEntry holds stays
  // valid while a nested load works on another entry.
  entries_.reserve(description.assets.size());
  for (auto& asset : description.assets) {
    // The name is indexed before the next line moves the asset away. With a repeated name emplace
    // keeps the first position, so lookups find the first entry although GetAllAssetNames lists
    // both.
    byName_.emplace(asset.name, entries_.size());
    entries_.push_back({std::move(asset), {}, false, false});
  }
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes) {
  return Load(bytes, kMemorySource);
}

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  std::string error;
  auto bytes = ReadFileBytes(path, kMaxFileSize, error);
  if (!bytes) {
    LogLoadFailure(path, error);
    return {};
  }
  return Load(*bytes, path);
}

Ref<AssetBundle> AssetBundle::Load(std::string_view bytes, const std::string& source) {
  return Open(BundleArchive::Read(bytes), source);
}

Ref<AssetBundle> AssetBundle::Open(BundleArchive archive, const std::string& source) {
  for (const auto& rejected : archive.rejectedNames()) {
    Log::Warning("AssetBundle: " + source + ": skipped the unsafe entry name \"" + rejected + "\"");
  }
  // Must come before description_ is dereferenced below. The skipped names were already logged, so
  // they show up for a failing bundle too.
  if (!archive.good()) {
    LogLoadFailure(source, archive.error());
    return {};
  }
  return Ref<AssetBundle>(
      std::shared_ptr<AssetBundle>(new AssetBundle(std::move(*archive.description_), std::move(archive.files_))));
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& entry : entries_) names.push_back(entry.description.name);
  return names;
}

bool AssetBundle::Contains(std::string_view name) const { return byName_.count(std::string(name)) != 0; }

Ref<Object> AssetBundle::LoadAsset(std::string_view name) { return Ref<Object>(LoadMatching(name, &AnyObject)); }

// The decoding happens inside this call; only the completion is put off.
std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(std::string_view name) {
  return AssetRequest::Start(LoadMatching(name, &AnyObject));
}

std::shared_ptr<Object> AssetBundle::LoadMatching(std::string_view name, const Filter& filter) {
  // Checked apart from the lookup so that using an unloaded bundle is logged, whereas an unknown
  // name gives null without a line.
  if (!IsAlive()) {
    Log::Error("AssetBundle " + GetName() + " is unloaded; cannot load " + std::string(name));
    return nullptr;
  }
  auto it = byName_.find(std::string(name));
  if (it == byName_.end()) return nullptr;
  for (const auto& object : LoadEntry(entries_[it->second])) {
    if (filter(*object)) return object;
  }
  return nullptr;
}

const std::vector<std::shared_ptr<Object>>& AssetBundle::LoadEntry(Entry& entry) {
  // An entry that is still decoding hands back its empty list, which ends a circular reference: if
  // A needs B and B needs A, B finds nothing for A instead of recursing forever.
  if (entry.loaded || entry.decoding) return entry.objects;
  entry.decoding = true;
  AssetFileContext context;
  const std::string& assetName = entry.description.name;
  const size_t slash = assetName.rfind('/');
  std::string objectName = slash == std::string::npos ? assetName : assetName.substr(slash + 1);
  // Objects are named without folder or last extension: "ui/coin.big.png" gives "coin.big". A
  // leading dot is kept, so ".coin" stays whole.
  if (const size_t dot = objectName.rfind('.'); dot != std::string::npos && dot > 0) objectName.resize(dot);
  context.objectName = objectName;
  context.readFile = [this](std::string_view file) -> std::optional<std::string> {
    auto found = files_.find(std::string(file));
    if (found == files_.end()) return std::nullopt;
    return found->second;
  };
  context.findAsset = [this](std::string_view name, const std::function<bool(const Object&)>& accepts) {
    return LoadMatching(name, accepts);
  };
  DecodedAsset decoded = AssetDecoder::Decode(entry.description.kind, files_.at(entry.description.file), context);
  entry.decoding = false;
  for (const auto& warning : decoded.warnings) {
    Log::Warning("AssetBundle " + GetName() + ": asset " + assetName + ": " + warning.path + ": " + warning.message);
  }
  // The entry stays unloaded after a failure, so the next request decodes it and logs the error
  // again.
  if (decoded.objects.empty()) {
    Log::Error("AssetBundle " + GetName() + ": cannot load asset " + assetName + ": " + decoded.error);
    return entry.objects;
  }
  entry.objects = std::move(decoded.objects);
  entry.loaded = true;
  return entry.objects;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (!BeginDestroy()) return;
  if (unloadAllLoadedObjects) {
    // Runs before the entries are cleared, because they are the bundle's record of which objects
    // it loaded. Entries never loaded have an empty list and are passed over.
    for (auto& entry : entries_) {
      for (auto& object : entry.objects) Object::DestroyImmediate(object.get());
    }
  }
  entries_.clear();
  byName_.clear();
  files_.clear();
  MarkDestroyed();
}

}  // namespace engine
