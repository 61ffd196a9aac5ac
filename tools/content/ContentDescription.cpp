/*
 * Turns the JSON text of a content build into a checked ContentDescription and later answers for
 * its asset bytes and bundle load orders. Parse walks the JSON top down; the readers of nested
 * objects wrap their object in a Members, which checks the type of values, names the field in
 * errors and refuses leftovers. Rules that span bundles (dependencies, catalogue keys) are checked
 * at the end, once the whole list is known. The load order functions rely on those checks, so a
 * description put together without Parse must keep the same rules.
 */
#include "tools/content/ContentDescription.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "assets/BundleCipher.h"
#include "assets/Crc32.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/EntryNames.h"
#include "assets/ReadOnlyFile.h"
#include "support/lang/ByteView.h"
#include "tools/content/DescriptionError.h"

namespace vostre::content {
namespace {

using Json = nlohmann::ordered_json;
using BrimelFrame::PackageType;
using BrimelFrame::VersionPlatformInfo;
using BrimelFrame::ABFrame::AssetLoadModel;

std::string Quoted(std::string_view text) { return Json(std::string(text)).dump(); }

// The members of one JSON object, read by name; what is left unread at the end is an error.
class Members {
 public:
  // Keeps a reference to the object, so the JSON must outlive the reader. The path is the object's
  // place in the description, such as "bundles[2].assets[0]", and is empty at the top level.
  Members(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) Fail(path_.empty() ? "the description" : path_, "must be an object");
  }

  std::string PathOf(std::string_view key) const { return path_.empty() ? std::string(key) : path_ + "." + std::string(key); }

  // Marks the key as read when it is present, which is what Finish goes by. A member that holds
  // JSON null is present too, so it comes back as a pointer to a null value and not as nullptr.
  const Json* Find(const char* key) {
    auto it = object_.find(key);
    if (it == object_.end()) return nullptr;
    read_.insert(key);
    return &*it;
  }
  const Json& Required(const char* key) {
    const Json* value = Find(key);
    if (!value) Fail(PathOf(key), "is missing");
    return *value;
  }

  std::string Text(const char* key, const Json& value) const {
    if (!value.is_string()) Fail(PathOf(key), "must be a text");
    return value.get<std::string>();
  }
  std::string RequiredText(const char* key) { return Text(key, Required(key)); }
  // Leaves out untouched when the member is absent, so the caller's default stands; OptionalBool
  // does the same.
  void OptionalText(const char* key, std::string& out) {
    if (const Json* value = Find(key)) out = Text(key, *value);
  }
  // The type test comes first because asking a text for a number would raise the JSON library's
  // own error, without our field name. The range is compared in 64 bits before narrowing:
  // 3000000000 is above 2147483647 and fails here, where a plain cast would turn it into a
  // negative number.
  int32_t Integer(const char* key, const Json& value) const {
    if (!value.is_number_integer() || value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX) {
      Fail(PathOf(key), "must be a 32-bit integer");
    }
    return static_cast<int32_t>(value.get<int64_t>());
  }
  void OptionalBool(const char* key, bool& out) {
    if (const Json* value = Find(key)) {
      if (!value->is_boolean()) Fail(PathOf(key), "must be true or false");
      out = value->get<bool>();
    }
  }

  // Picks the enumeration value whose name the member holds; integers are taken as they are.
  template <class E>
  E Enum(const char* key, const Json& value, const std::vector<std::pair<std::string_view, E>>& names) const {
    if (value.is_string()) {
      for (const auto& [name, e] : names) {
        if (value.get<std::string>() == name) return e;
      }
    } else if (value.is_number_integer()) {
      return static_cast<E>(Integer(key, value));
    }
    // Reached by an unknown name and by a value of another type. Lists the table in its own order,
    // for example "must be one of Business, TestIn, Produce".
    std::string known;
    for (const auto& [name, e] : names) known += (known.empty() ? "" : ", ") + std::string(name);
    Fail(PathOf(key), "must be one of " + known);
  }

  // Must come after the last Find on this object, since a member not asked for yet counts as
  // unknown. The first such member in written order is the one reported, as ordered_json keeps the
  // order of the text.
  void Finish() const {
    for (const auto& [key, value] : object_.items()) {
      if (!read_.count(key)) Fail(PathOf(key), "is not a known member");
    }
  }

  // Marked noreturn so that functions ending in a Fail need no return value after it. Static, so
  // checks without a Members object can raise the same "field: problem" form.
  [[noreturn]] static void Fail(const std::string& field, const std::string& problem) {
    throw DescriptionError(field + ": " + problem);
  }

 private:
  const Json& object_;
  std::string path_;
  std::set<std::string, std::less<>> read_;
};

// Names accepted in "platform". Enum searches the table from the top and prints it in this order;
// a new platform needs a row here before it can be given by name.
const std::vector<std::pair<std::string_view, engine::RuntimePlatform>> kPlatforms = {
    {"Android", engine::RuntimePlatform::Android},
    {"LinuxPlayer", engine::RuntimePlatform::LinuxPlayer},
    {"LinuxEditor", engine::RuntimePlatform::LinuxEditor},
    {"WebGLPlayer", engine::RuntimePlatform::WebGLPlayer}};
const std::vector<std::pair<std::string_view, AssetLoadModel>> kLoadModels = {
    {"EditorSumalter", AssetLoadModel::EditorSumalter},
    {"Singleton", AssetLoadModel::Singleton},
    {"HotSingletonFix", AssetLoadModel::HotSingletonFix},
    {"AllCDN", AssetLoadModel::AllCDN}};
const std::vector<std::pair<std::string_view, PackageType>> kPackageTypes = {
    {"Business", PackageType::Business}, {"TestIn", PackageType::TestIn}, {"Produce", PackageType::Produce}};
const std::vector<std::pair<std::string_view, BrimelFrame::Channel>> kChannels = {
    {"Normal", BrimelFrame::Channel::Normal}, {"Pellwyn", BrimelFrame::Channel::Pellwyn}};

// A name that becomes one file name (a bundle under bundles/, the app's content-network folder).
bool IsSafeFileName(std::string_view name) {
  // The single dot is refused by itself because it names the folder it stands in: "bundles/."
  // would be the bundles folder and not a file below it.
  return engine::IsSafeEntryName(name) && name.find('/') == std::string_view::npos && name != ".";
}

// Only "platform" is required; the other members keep the defaults of VersionPlatformInfo. An
// empty address passes the slash check, while one ending in ":8080" fails, as the identifier would
// run into the port number.
VersionPlatformInfo ReadPlatform(const Json& json, const std::string& path) {
  Members m(json, path);
  VersionPlatformInfo info;
  info.MRuntimePlatform = m.Enum("platform", m.Required("platform"), kPlatforms);
  m.OptionalText("cdnUrl", info.CDNUrl);
  // The app identifier is glued straight after the address.
  if (!info.CDNUrl.empty() && info.CDNUrl.back() != '/') Members::Fail(m.PathOf("cdnUrl"), "must end with \"/\"");
  if (const Json* model = m.Find("loadModel")) info.MAssetLoadModel = m.Enum("loadModel", *model, kLoadModels);
  if (const Json* type = m.Find("packageType")) info.MPackageType = m.Enum("packageType", *type, kPackageTypes);
  m.Finish();
  return info;
}

BrimelFrame::ABFrame::AssetCryptoSettings ReadCrypto(const Json& json, const std::string& path) {
  Members m(json, path);
  BrimelFrame::ABFrame::AssetCryptoSettings settings;
  m.OptionalText("CommonKey", settings.CommonKey);
  m.OptionalText("Salt", settings.Salt);
  m.OptionalText("IV", settings.IV);
  m.OptionalText("Marker", settings.Marker);
  m.Finish();
  try {
    // Built just to see whether the constructor accepts the settings, given and default ones
    // together, and dropped at once; its error is raised again under this object's path.
    BrimelFrame::ABFrame::BundleCipher check(settings);
  } catch (const std::exception& e) {
    Members::Fail(path, e.what());  // names the setting, never its value
  }
  if (settings.CommonKey.empty()) Members::Fail(m.PathOf("CommonKey"), "must not be empty");
  return settings;
}

// Members checks names and types here and the values are thrown away; the result itself comes from
// FromJson, given the same object as text. A further member has to be added to one of the two
// lists as well, or Finish refuses it.
BrimelFrame::ABFrame::CDNABUpdateInfo ReadUpdateInfo(const Json& json, const std::string& path) {
  Members m(json, path);
  for (const char* flag : {"UseCDN", "UseMainUpdate", "OpenLog", "OpenUpdateData", "ForceUpdate"}) {
    bool ignored = false;
    m.OptionalBool(flag, ignored);
  }
  for (const char* number : {"VersionCode", "UpdateBundleCode"}) {
    if (const Json* value = m.Find(number)) m.Integer(number, *value);
  }
  m.Finish();
  return *BrimelFrame::ABFrame::CDNABUpdateInfo::FromJson(json.dump());
}

// Rebuilds the field name that Parse used for the same asset, such as "bundles[1].assets[0].file",
// so an error during the build points at the same place as one during parsing.
std::string SourceField(size_t bundle, size_t asset) {
  return "bundles[" + std::to_string(bundle) + "].assets[" + std::to_string(asset) + "].file";
}

std::string ReadSourceFile(const std::filesystem::path& path, const std::string& field) {
  try {
    std::vector<uint8_t> bytes = BrimelFrame::ABFrame::ReadOnlyFile::ReadAll(path.string());
    return std::string(bytes.begin(), bytes.end());
  } catch (const std::exception& e) {
    Members::Fail(field, std::string("cannot be read: ") + e.what());
  }
}

// A file read later must still be there and be a regular file now, so that a bad path fails the
// description, not the build half way.
void CheckSourceFile(const std::filesystem::path& path, const std::string& field) {
  try {
    BrimelFrame::ABFrame::ReadOnlyFile opened(path.string());
  } catch (const std::exception& e) {
    Members::Fail(field, std::string("cannot be read: ") + e.what());
  }
}

// A content build must not ship an asset the host cannot load.
void CheckDecodes(const AssetSource& asset, const std::string& path) {
  // Text is exempt, and ReadContent counts on it: with SourceFiles::ReadAtBuild a text asset taken
  // from a file arrives here with its bytes still empty.
  if (asset.kind == engine::AssetKind::Text) return;
  engine::AssetFileContext context;
  context.objectName = asset.name;
  // Both lookups report nothing found, so the decoder has the asset's own bytes to go by and no
  // other asset or file.
  context.readFile = [](std::string_view) { return std::optional<std::string>(); };
  context.findAsset = [](std::string_view, const std::function<bool(const engine::Object&)>&) {
    return std::shared_ptr<engine::Object>();
  };
  engine::DecodedAsset decoded = engine::AssetDecoder::Decode(asset.kind, asset.bytes, context);
  if (!decoded.error.empty()) Members::Fail(path, "does not load as " + std::string(engine::AssetKindName(asset.kind)) + ": " + decoded.error);
  // A warning stops the build as an error does; the first one is reported with the path of the
  // member it concerns.
  if (!decoded.warnings.empty()) {
    Members::Fail(path, "member " + decoded.warnings.front().path + ": " + decoded.warnings.front().message);
  }
}

// The type and the content of an asset or a resource.
void ReadContent(Members& m, AssetSource& asset, const Json& json, const std::string& path, const std::filesystem::path& folder,
                 SourceFiles sources);

// Reads its own members before handing m to ReadContent, which calls Finish: a member left for
// after that call would already have been refused as unknown. The name must also be set by then,
// as CheckDecodes passes it to the decoder.
AssetSource ReadAsset(const Json& json, const std::string& path, const std::filesystem::path& folder, SourceFiles sources) {
  Members m(json, path);
  AssetSource asset;
  asset.path = m.RequiredText("path");
  // Searching backwards from position 0 can match at the start alone, which makes this a prefix
  // test. The prefix is 7 characters long, so a size of 7 means nothing follows it.
  if (asset.path.rfind("Assets/", 0) != 0 || asset.path.size() == 7) {
    Members::Fail(m.PathOf("path"), "must be a project path below \"Assets/\"");
  }
  asset.name = m.RequiredText("name");
  if (!IsSafeFileName(asset.name)) Members::Fail(m.PathOf("name"), "must be a plain name without \"/\" or \"..\"");
  ReadContent(m, asset, json, path, folder, sources);
  return asset;
}

AssetSource ReadResource(const Json& json, const std::string& path, const std::filesystem::path& folder) {
  Members m(json, path);
  AssetSource resource;
  resource.name = m.RequiredText("name");
  if (!engine::IsSafeEntryName(resource.name) || resource.name.find('.') != std::string::npos) {
    Members::Fail(m.PathOf("name"), "must be a relative path without extension");
  }
  // Resources are read at once whatever the caller chose for bundles, since AssetBytes, the late
  // reader, reaches bundle assets alone.
  ReadContent(m, resource, json, path, folder, SourceFiles::ReadNow);
  return resource;
}

void ReadContent(Members& m, AssetSource& asset, const Json&, const std::string& path, const std::filesystem::path& folder,
                 SourceFiles sources) {
  const std::string type = m.RequiredText("type");
  auto kind = engine::AssetKindFromName(type);
  if (!kind) Members::Fail(m.PathOf("type"), "is not an asset type: " + Quoted(type));
  asset.kind = *kind;

  const Json* file = m.Find("file");
  const Json* text = m.Find("text");
  const Json* value = m.Find("value");
  // Each test counts as 0 or 1: "file" with "text" adds up to 2 and none of them to 0, and both
  // sums are refused. An explicit null in "value" counts as 1 and gives the four bytes "null".
  if ((file != nullptr) + (text != nullptr) + (value != nullptr) != 1) {
    Members::Fail(path, "needs exactly one of \"file\", \"text\" and \"value\"");
  }
  if (file) {
    const std::string relative = m.Text("file", *file);
    if (!engine::IsSafeEntryName(relative)) {
      Members::Fail(m.PathOf("file"), "must be a relative path inside the description's folder");
    }
    // AssetBytes tells late sources from early ones by whether file is set, so an asset whose
    // bytes are read here must leave file empty.
    if (sources == SourceFiles::ReadAtBuild && asset.kind == engine::AssetKind::Text) {
      CheckSourceFile(folder / relative, m.PathOf("file"));
      asset.file = folder / relative;
    } else {
      asset.bytes = ReadSourceFile(folder / relative, m.PathOf("file"));
    }
  }
  if (text) asset.bytes = m.Text("text", *text);
  if (value) asset.bytes = value->dump();
  m.Finish();
  CheckDecodes(asset, path);
}

// Dependency names are taken down unchecked, because a bundle may name one that comes later in the
// list; CheckDependencies looks them up once the list is complete.
BundleSource ReadBundle(const Json& json, const std::string& path, const std::filesystem::path& folder,
                        SourceFiles sources) {
  Members m(json, path);
  BundleSource bundle;
  bundle.name = m.RequiredText("name");
  if (!IsSafeFileName(bundle.name)) Members::Fail(m.PathOf("name"), "must be a plain file name without \"/\" or \"..\"");
  if (const Json* dependencies = m.Find("dependencies")) {
    if (!dependencies->is_array()) Members::Fail(m.PathOf("dependencies"), "must be a list of bundle names");
    for (size_t i = 0; i < dependencies->size(); ++i) {
      const std::string field = m.PathOf("dependencies") + "[" + std::to_string(i) + "]";
      if (!(*dependencies)[i].is_string()) Members::Fail(field, "must be a bundle name");
      bundle.dependencies.push_back((*dependencies)[i].get<std::string>());
    }
  }
  const Json& assets = m.Required("assets");
  if (!assets.is_array()) Members::Fail(m.PathOf("assets"), "must be a list");
  std::set<std::string> names;
  for (size_t i = 0; i < assets.size(); ++i) {
    const std::string field = m.PathOf("assets") + "[" + std::to_string(i) + "]";
    AssetSource asset = ReadAsset(assets[i], field, folder, sources);
    // Names are unique within a bundle, while two bundles may use the same one. The set copies the
    // name, so this has to happen before the asset is moved away.
    if (!names.insert(asset.name).second) Members::Fail(field + ".name", "repeats " + Quoted(asset.name) + " in this bundle");
    bundle.assets.push_back(std::move(asset));
  }
  m.Finish();
  return bundle;
}

// Dependencies name bundles of the description, not themselves, once each, without cycles.
void CheckDependencies(const ContentDescription& description) {
  std::map<std::string, size_t> index;
  for (size_t i = 0; i < description.bundles.size(); ++i) index[description.bundles[i].name] = i;
  for (size_t i = 0; i < description.bundles.size(); ++i) {
    const BundleSource& bundle = description.bundles[i];
    std::set<std::string> seen;
    for (size_t d = 0; d < bundle.dependencies.size(); ++d) {
      const std::string field = "bundles[" + std::to_string(i) + "].dependencies[" + std::to_string(d) + "]";
      const std::string& name = bundle.dependencies[d];
      if (!index.count(name)) Members::Fail(field, "names no bundle of the description: " + Quoted(name));
      if (name == bundle.name) Members::Fail(field, "a bundle cannot depend on itself");
      if (!seen.insert(name).second) Members::Fail(field, "repeats " + Quoted(name));
    }
  }
  // Depth-first search with colours; the first back edge is a cycle.
  std::vector<int> state(description.bundles.size(), 0);
  std::vector<std::string> trail;
  // States are 0 for not visited, 1 for on the current path and 2 for finished. With a -> b -> c
  // -> a, the visit of c finds a in state 1, cuts the trail at a and reports "a -> b -> c -> a" on
  // c's dependencies. A bundle that merely leads into the cycle stays out of the message, because
  // the cut starts at the repeated name.
  std::function<void(size_t)> visit = [&](size_t i) {
    state[i] = 1;
    trail.push_back(description.bundles[i].name);
    for (const std::string& name : description.bundles[i].dependencies) {
      size_t next = index.at(name);
      if (state[next] == 1) {
        std::string cycle;
        auto start = std::find(trail.begin(), trail.end(), name);
        for (auto it = start; it != trail.end(); ++it) cycle += *it + " -> ";
        Members::Fail("bundles[" + std::to_string(i) + "].dependencies", "form a cycle: " + cycle + name);
      }
      if (state[next] == 0) visit(next);
    }
    trail.pop_back();
    state[i] = 2;
  };
  // One start is not enough, since a cycle may be out of reach of the first bundle; finished ones
  // are skipped.
  for (size_t i = 0; i < description.bundles.size(); ++i) {
    if (state[i] == 0) visit(i);
  }
}

// Asset paths key the catalogue through their CRC-32, so both must be unique.
void CheckAssetKeys(const ContentDescription& description) {
  std::map<uint32_t, std::string> keys;
  for (size_t b = 0; b < description.bundles.size(); ++b) {
    for (size_t a = 0; a < description.bundles[b].assets.size(); ++a) {
      const std::string& path = description.bundles[b].assets[a].path;
      const std::string field = "bundles[" + std::to_string(b) + "].assets[" + std::to_string(a) + "].path";
      // On a clash emplace keeps the first entry, so it points at the earlier path. The comparison
      // below tells a plain repeat, even across two bundles, from two different paths whose
      // checksums meet.
      auto [it, added] = keys.emplace(Crc32::GetCrc32(path), path);
      if (added) continue;
      if (it->second == path) Members::Fail(field, "repeats the asset path " + Quoted(path));
      Members::Fail(field, "has the same CRC-32 as " + Quoted(it->second) + "; rename one of them");
    }
  }
}

}  // namespace

ContentDescription ContentDescription::Parse(std::string_view text, const std::filesystem::path& folder,
                                             SourceFiles sources) {
  // The last argument turns exceptions off, so broken text comes back as a discarded value and is
  // reported as a DescriptionError.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw DescriptionError("the description is not JSON");
  Members m(json, "");
  ContentDescription description;
  description.appIdentifier = m.RequiredText("appIdentifier");
  if (!IsSafeFileName(description.appIdentifier)) {
    Members::Fail("appIdentifier", "must be a plain name without \"/\" or \"..\"");
  }
  description.bundleCode = m.Integer("bundleCode", m.Required("bundleCode"));
  description.version = m.RequiredText("version");
  m.OptionalText("engineVersion", description.engineVersion);
  if (const Json* channel = m.Find("channel")) description.channel = m.Enum("channel", *channel, kChannels);
  if (const Json* count = m.Find("maxCdnSyncLoadCount")) {
    description.maxCdnSyncLoadCount = m.Integer("maxCdnSyncLoadCount", *count);
    if (description.maxCdnSyncLoadCount < 1) Members::Fail("maxCdnSyncLoadCount", "must be at least 1");
  }
  const Json& platforms = m.Required("platforms");
  if (!platforms.is_array() || platforms.empty()) Members::Fail("platforms", "must be a list of at least one platform");
  for (size_t i = 0; i < platforms.size(); ++i) {
    description.platforms.push_back(ReadPlatform(platforms[i], "platforms[" + std::to_string(i) + "]"));
  }
  m.OptionalBool("encrypted", description.encrypted);
  if (const Json* crypto = m.Find("crypto")) description.crypto = ReadCrypto(*crypto, "crypto");
  if (const Json* update = m.Find("updateInfo")) description.updateInfo = ReadUpdateInfo(*update, "updateInfo");
  const Json& bundles = m.Required("bundles");
  if (!bundles.is_array()) Members::Fail("bundles", "must be a list");
  std::set<std::string> names;
  for (size_t i = 0; i < bundles.size(); ++i) {
    const std::string field = "bundles[" + std::to_string(i) + "]";
    BundleSource bundle = ReadBundle(bundles[i], field, folder, sources);
    if (!names.insert(bundle.name).second) Members::Fail(field + ".name", "repeats the bundle " + Quoted(bundle.name));
    description.bundles.push_back(std::move(bundle));
  }
  if (const Json* resources = m.Find("resources")) {
    if (!resources->is_array()) Members::Fail("resources", "must be a list");
    std::set<std::string> resourceNames;
    for (size_t i = 0; i < resources->size(); ++i) {
      const std::string field = "resources[" + std::to_string(i) + "]";
      AssetSource resource = ReadResource((*resources)[i], field, folder);
      if (!resourceNames.insert(resource.name).second) Members::Fail(field + ".name", "repeats " + Quoted(resource.name));
      description.resources.push_back(std::move(resource));
    }
  }
  m.Finish();
  CheckDependencies(description);
  CheckAssetKeys(description);
  return description;
}

ContentDescription ContentDescription::Load(const std::filesystem::path& file, SourceFiles sources) {
  std::vector<uint8_t> bytes;
  try {
    bytes = BrimelFrame::ABFrame::ReadOnlyFile::ReadAll(file.string());
  } catch (const std::exception& e) {
    throw DescriptionError(std::string("the description cannot be read: ") + e.what());
  }
  // Relative source paths start from the description's own folder. For "game/content.json" that is
  // "game"; a bare "content.json" has an empty parent path, which leaves the sources relative to
  // the working directory.
  return Parse(support::lang::AsText(bytes), file.parent_path(), sources);
}

std::string ContentDescription::AssetBytes(size_t bundle, size_t asset) const {
  // An index outside the lists raises std::out_of_range. A source with a file is read anew on each
  // call and nothing is kept, so concurrent calls share no changing state.
  const AssetSource& source = bundles.at(bundle).assets.at(asset);
  if (source.file.empty()) return source.bytes;
  return ReadSourceFile(source.file, SourceField(bundle, asset));
}

namespace {

using BundleIndex = std::map<std::string_view, const BundleSource*>;

// A dependency is appended after the dependencies beneath it have been placed. If ui needs common
// and fonts, and common needs fonts, the walk goes ui, common, fonts and gives fonts, common; the
// second mention of fonts is skipped as placed. The bundle itself is not part of its order.
std::vector<std::string> OrderOf(const BundleIndex& byName, const BundleSource& bundle) {
  std::vector<std::string> order;
  std::set<std::string_view> placed;
  // Parse refused cycles, so this ends.
  std::function<void(const BundleSource&)> place = [&](const BundleSource& source) {
    for (const std::string& name : source.dependencies) {
      if (placed.count(name)) continue;
      const BundleSource& dependency = *byName.at(name);
      place(dependency);
      if (placed.insert(name).second) order.push_back(name);
    }
  };
  place(bundle);
  return order;
}

// Keys and pointers refer into the given vector, so the index is valid while that vector stays
// unchanged; both callers keep it for the length of one call.
BundleIndex IndexOf(const std::vector<BundleSource>& bundles) {
  BundleIndex byName;
  for (const BundleSource& source : bundles) byName[source.name] = &source;
  return byName;
}

}  // namespace

// A name that is not in the description raises std::out_of_range.
std::vector<std::string> ContentDescription::LoadOrder(const std::string& bundle) const {
  const BundleIndex byName = IndexOf(bundles);
  return OrderOf(byName, *byName.at(bundle));
}

// Builds the index once for the whole list, where calling LoadOrder for each bundle would build it
// again each time.
std::vector<std::vector<std::string>> ContentDescription::LoadOrders() const {
  const BundleIndex byName = IndexOf(bundles);
  std::vector<std::vector<std::string>> orders;
  orders.reserve(bundles.size());
  for (const BundleSource& bundle : bundles) orders.push_back(OrderOf(byName, bundle));
  return orders;
}

}  // namespace vostre::content
