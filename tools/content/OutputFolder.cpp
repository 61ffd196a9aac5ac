#include "tools/content/OutputFolder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/IOError.h"

namespace vostre::content {
namespace {

namespace fs = std::filesystem;

// The top-level entries a content build writes.
const std::set<std::string> kBuildEntries = {"bundles", "cdn", "Resources", "AssetbundleConfig.bytes", "ABMD5.bytes",
                                             "AssetbundleConfig.xml", "ABMD5.xml", "StreamingAssets.zip"};

[[noreturn]] void Fail(const fs::path& path, const std::string& what) {
  throw engine::IOError("\"" + path.string() + "\": " + what);
}

void CheckReplaceable(const fs::path& target) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(target, error))) return;
  if (!fs::is_directory(fs::symlink_status(target, error))) Fail(target, "exists and is not a folder");
  for (const auto& entry : fs::directory_iterator(target, error)) {
    if (!kBuildEntries.count(entry.path().filename().string())) {
      Fail(target, "holds " + entry.path().filename().string() + ", which no content build writes; refusing to replace it");
    }
  }
  if (error) Fail(target, error.message());
}

fs::path Sibling(const fs::path& target, const std::string& tag) {
  return target.parent_path() / ("." + target.filename().string() + "." + tag + "-" + std::to_string(::getpid()));
}

void RemoveQuietly(const fs::path& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace

void OutputFolder::Replace(const std::string& folder, const std::map<std::string, std::string>& files) {
  fs::path target = fs::absolute(fs::path(folder)).lexically_normal();
  if (target.filename().empty()) target = target.parent_path();
  CheckReplaceable(target);
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  if (error) Fail(target.parent_path(), error.message());

  const fs::path staging = Sibling(target, "new");
  RemoveQuietly(staging);
  try {
    for (const auto& [relative, bytes] : files) {
      const fs::path file = staging / relative;
      fs::create_directories(file.parent_path(), error);
      if (error) Fail(file.parent_path(), error.message());
      engine::AtomicFile::Write(file.string(), bytes);
    }
    const fs::path old = Sibling(target, "old");
    RemoveQuietly(old);
    const bool hadTarget = fs::exists(target);
    if (hadTarget) {
      fs::rename(target, old, error);
      if (error) Fail(target, error.message());
    }
    fs::rename(staging, target, error);
    if (error) {
      if (hadTarget) fs::rename(old, target);
      Fail(target, error.message());
    }
    RemoveQuietly(old);
  } catch (...) {
    RemoveQuietly(staging);
    throw;
  }
}

}  // namespace vostre::content
