/*
 * Maps a resource name to files under the root folder, decodes them on first use and keeps the
 * results by relative path. A load checks the name, lists the candidate files in sorted order and
 * takes the first object that passes the filter. Decoding can call back into Load for the assets a
 * file names, so loads nest. The root, the kept objects and the set of files being decoded live in
 * one static state without a lock.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/EntryNames.h"
#include "engine/assets/FileBytes.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Candidate {
  std::string file;  // relative to the root
  AssetKind kind;
};

struct ResourcesState {
  std::optional<std::string> root;
  // Decoded files by their path relative to the root.
  std::map<std::string, std::vector<std::shared_ptr<Object>>> kept;
  // Files being decoded: a sprite that names its own file as its texture must not recurse.
  std::set<std::string> decoding;
  int32_t unloadUnusedCount = 0;
};

ResourcesState& State() {
  static ResourcesState state;
  return state;
}

// The files of the folder that are name + "." + a known extension, in file-name order.
std::vector<Candidate> FindCandidates(const std::string& root, std::string_view name) {
  // "UI/Login" splits into the folder "UI/" and the stem "Login"; a name without a slash has an
  // empty folder and is looked for in the root itself.
  const size_t slash = name.rfind('/');
  const std::string folder = slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
  const std::string stem(slash == std::string_view::npos ? name : name.substr(slash + 1));
  std::vector<Candidate> found;
  if (root.empty()) return found;
  std::error_code error;
  std::filesystem::directory_iterator it(root + "/" + folder, error);
  if (error) return found;
  for (const auto& entry : it) {
    const std::string file = entry.path().filename().string();
    // The stem "Login" takes "Login.png" but not "Login", "Login." or "LoginBig.png". The size
    // test comes first because it keeps file[stem.size()] in range and the extension non-empty.
    if (file.size() <= stem.size() + 1 || file.compare(0, stem.size(), stem) != 0 || file[stem.size()] != '.') continue;
    const std::string_view extension = std::string_view(file).substr(stem.size() + 1);
    // "Login.old.png" belongs to the name "Login.old", not to "Login".
    if (extension.find('.') != std::string_view::npos) continue;
    auto kind = AssetKindFromExtension(extension);
    // With an error code, an entry whose type cannot be read is skipped instead of throwing.
    std::error_code typeError;
    if (kind && entry.is_regular_file(typeError)) found.push_back({folder + file, *kind});
  }
  // Directory order is unspecified, so sorting is what makes the winner among files of one name
  // repeatable.
  std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.file < b.file; });
  return found;
}

// Gives the kept objects of a file, decoding it the first time. A failure gives an empty list that
// is not kept, so the next load tries the file again. The result refers into the kept map: nested
// loads that add other files leave it valid, but erasing the entry does not.
const std::vector<std::shared_ptr<Object>>& LoadFile(const Candidate& candidate, std::string_view name) {
  static const std::vector<std::shared_ptr<Object>> kNone;
  ResourcesState& state = State();
  if (auto kept = state.kept.find(candidate.file); kept != state.kept.end()) return kept->second;
  // Reached when a file's decoding asks, through findAsset, for a name that leads back to the same
  // file. The inner load gets nothing from it and goes on to its next candidate.
  if (state.decoding.count(candidate.file)) return kNone;
  const std::string root = Resources::Root();
  std::string error;
  auto bytes = ReadFileBytes(root + "/" + candidate.file, Resources::kMaxFileSize, error);
  if (!bytes) {
    Log::Error("Resources: cannot load " + candidate.file + ": " + error);
    return kNone;
  }
  AssetFileContext context;
  const size_t slash = name.rfind('/');
  context.objectName = std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
  // The root is captured by copy, so the function does not depend on this call's locals. The
  // reason for a failed read is dropped; the decoder sees only nullopt.
  context.readFile = [root](std::string_view file) -> std::optional<std::string> {
    std::string ignored;
    return ReadFileBytes(root + "/" + std::string(file), Resources::kMaxFileSize, ignored);
  };
  // Nested loads come back through LoadFile, so the assets found this way are kept under their own
  // files.
  context.findAsset = [](std::string_view assetName, const std::function<bool(const Object&)>& accepts) {
    return Resources::Load(assetName, accepts).Shared();
  };
  state.decoding.insert(candidate.file);
  DecodedAsset decoded = AssetDecoder::Decode(candidate.kind, std::move(*bytes), context);
  state.decoding.erase(candidate.file);
  for (const auto& warning : decoded.warnings) {
    Log::Warning("Resources: " + candidate.file + ": " + warning.path + ": " + warning.message);
  }
  if (decoded.objects.empty()) {
    Log::Error("Resources: cannot load " + candidate.file + ": " + decoded.error);
    return kNone;
  }
  return state.kept[candidate.file] = std::move(decoded.objects);
}

}  // namespace

void Resources::SetRoot(std::string path) {
  ResourcesState& state = State();
  state.root = std::move(path);
  state.kept.clear();
}

std::string Resources::Root() {
  const ResourcesState& state = State();
  return state.root ? *state.root : Application::DefaultDataRoot() + "/Resources";
}

Ref<Object> Resources::Load(std::string_view name) {
  return Ref<Object>(LoadMatching(name, [](const Object&) { return true; }));
}

std::shared_ptr<AssetRequest> Resources::LoadAsync(std::string_view name) {
  return AssetRequest::Start(LoadMatching(name, [](const Object&) { return true; }));
}

std::shared_ptr<Object> Resources::LoadMatching(std::string_view name, const Filter& filter) {
  // The name is joined to the root path as it stands, so it has to be checked before a directory
  // is opened.
  if (!IsSafeEntryName(name)) {
    Log::Error("Resources: refused the resource name \"" + std::string(name) + "\"");
    return nullptr;
  }
  // A file that fails to decode, or has no object the filter takes, gives way to the next one.
  // Files tried before the match stay kept as well.
  for (const auto& candidate : FindCandidates(Root(), name)) {
    for (const auto& object : LoadFile(candidate, name)) {
      if (filter(*object)) return object;
    }
  }
  return nullptr;
}

std::shared_ptr<AssetRequest> Resources::UnloadUnusedAssets() {
  ResourcesState& state = State();
  ++state.unloadUnusedCount;
  for (auto it = state.kept.begin(); it != state.kept.end();) {
    // Let go of the kept references and see which objects someone else still holds. A file's
    // objects stay kept together or not at all.
    std::vector<std::weak_ptr<Object>> watched(it->second.begin(), it->second.end());
    // The kept references must go first: while they exist, every lock() below would succeed.
    it->second.clear();
    std::vector<std::shared_ptr<Object>> held;
    for (const auto& weak : watched) {
      if (auto object = weak.lock()) held.push_back(std::move(object));
    }
    // If two of three objects are still held, the entry is erased. Their holders keep those two,
    // and the next load decodes the file again into new objects.
    if (held.size() == watched.size()) {
      it->second = std::move(held);
      ++it;
    } else {
      it = state.kept.erase(it);
    }
  }
  // There is no object to deliver; the request only signals completion.
  return AssetRequest::Start(nullptr);
}

int32_t Resources::UnloadUnusedAssetsCount() { return State().unloadUnusedCount; }

}  // namespace engine
