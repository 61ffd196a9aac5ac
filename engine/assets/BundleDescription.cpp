/*
 * Converts between bundle.json text and a BundleDescription. Parse works top down through name,
 * dependencies and assets and stops at the first problem, so error holds a single message. The
 * helpers return that message as a string, where empty means success, and Parse hands it on.
 */
#include "engine/assets/BundleDescription.h"

#include <set>

#include "engine/assets/EntryNames.h"
#include "engine/assets/FieldCodec.h"

namespace engine {
namespace {

// A non-empty text member; an error text otherwise.
std::string TextMember(const Json& j, const char* key, const std::string& path, std::string& value) {
  // The type test must precede get_ref, which throws when the JSON value is not a string. value is
  // written only on success.
  auto it = j.find(key);
  if (it == j.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
    return detail::MemberPath(path, key) + " must be a non-empty text";
  }
  value = it->get<std::string>();
  return {};
}

// On failure asset may be partly filled; Parse drops it and returns nothing.
std::string ParseAsset(const Json& j, const std::string& path, BundleAssetEntry& asset) {
  if (!j.is_object()) return path + " must be an object";
  std::string problem = TextMember(j, "name", path, asset.name);
  if (!problem.empty()) return problem;
  std::string type;
  problem = TextMember(j, "type", path, type);
  if (!problem.empty()) return problem;
  auto kind = AssetKindFromName(type);
  if (!kind) return path + ".type: unknown type \"" + type + "\"";
  asset.kind = *kind;
  problem = TextMember(j, "file", path, asset.file);
  if (!problem.empty()) return problem;
  // bundle.json is refused as an asset file too, since BundleArchive::Read takes that entry out
  // before it matches files to assets.
  if (!IsSafeEntryName(asset.file) || asset.file == BundleDescription::kFileName) {
    return path + ".file: unsafe file name \"" + asset.file + "\"";
  }
  return {};
}

}  // namespace

std::optional<BundleDescription> BundleDescription::Parse(std::string_view text, std::string& error) {
  // The false turns exceptions off, so malformed text comes back as a discarded value.
  const Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  BundleDescription description;
  error = TextMember(j, "name", {}, description.name);
  if (!error.empty()) return std::nullopt;
  // Dependencies may be left out, which gives an empty list; assets must be present, though the
  // list may be empty.
  if (auto it = j.find("dependencies"); it != j.end()) {
    if (!it->is_array()) {
      error = "dependencies must be a list";
      return std::nullopt;
    }
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& dependency = (*it)[i];
      if (!dependency.is_string() || dependency.get_ref<const std::string&>().empty()) {
        error = "dependencies[" + std::to_string(i) + "] must be a non-empty text";
        return std::nullopt;
      }
      description.dependencies.push_back(dependency.get<std::string>());
    }
  }
  auto assets = j.find("assets");
  if (assets == j.end() || !assets->is_array()) {
    error = "assets must be a list";
    return std::nullopt;
  }
  std::set<std::string> names;
  for (size_t i = 0; i < assets->size(); ++i) {
    BundleAssetEntry asset;
    const std::string path = "assets[" + std::to_string(i) + "]";
    error = ParseAsset((*assets)[i], path, asset);
    // Only names must be unique; two assets may share one file. If entries 0 and 1 are both called
    // Icon, the error is: assets[1].name: "Icon" repeats.
    if (error.empty() && !names.insert(asset.name).second) error = path + ".name: \"" + asset.name + "\" repeats";
    if (!error.empty()) return std::nullopt;
    description.assets.push_back(std::move(asset));
  }
  return description;
}

std::string BundleDescription::ToJson() const {
  OrderedJson assetList = OrderedJson::array();
  for (const auto& asset : assets) {
    assetList.push_back({{"name", asset.name}, {"type", std::string(AssetKindName(asset.kind))}, {"file", asset.file}});
  }
  const OrderedJson j = {{"name", name}, {"dependencies", dependencies}, {"assets", std::move(assetList)}};
  // With the replace handler, bytes that are not valid UTF-8 become the replacement character; the
  // default handler would throw.
  return j.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

}  // namespace engine
