/*
 * Builds into a hidden staging folder beside the target and puts it in the target's place only
 * when the build is complete. The constructor checks that the target may be replaced and creates
 * the staging folder; Write and WriteStoredArchive fill it, and Commit syncs it and swaps it in by
 * renaming. Without a successful Commit the destructor deletes the staging folder, so a failed
 * build does not leave a half-written target.
 */
#include "tools/content/OutputFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/IOError.h"
#include "support/lang/ByteView.h"
#include "tools/content/writers/ZipArchiveWriter.h"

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
  // symlink_status does not follow links, so a link to a folder is refused below as not being a
  // folder. A missing target needs no check.
  if (!fs::exists(fs::symlink_status(target, error))) return;
  if (!fs::is_directory(fs::symlink_status(target, error))) Fail(target, "exists and is not a folder");
  for (const auto& entry : fs::directory_iterator(target, error)) {
    if (!kBuildEntries.count(entry.path().filename().string())) {
      Fail(target, "holds " + entry.path().filename().string() + ", which no content build writes; refusing to replace it");
    }
  }
  // A folder that cannot be opened gives an empty iteration, so without this test it would pass as
  // an empty folder.
  if (error) Fail(target, error.message());
}

// For /out/site, tag new and process 4321 this gives /out/.site.new-4321. Sharing the parent
// folder lets Commit swap with plain renames, and the process number keeps simultaneous builds
// apart.
fs::path Sibling(const fs::path& target, const std::string& tag) {
  return target.parent_path() / ("." + target.filename().string() + "." + tag + "-" + std::to_string(::getpid()));
}

void RemoveQuietly(const fs::path& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

// A build killed half way (Ctrl-C) leaves its staging folder behind; the next build beside it
// removes those of processes no longer running.
void RemoveStaleStaging(const fs::path& target) {
  const std::string prefix = "." + target.filename().string() + ".new-";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(target.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    // At most nine digits, so 999999999 is the largest number, which fits pid_t and keeps stol
    // from throwing.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t owner = static_cast<pid_t>(std::stol(digits));
    // Signal 0 only asks whether the process exists. Only ESRCH proves it is gone; a refusal such
    // as EPERM means it runs under another user, and its folder stays.
    if (owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
    RemoveQuietly(entry.path());
  }
}

// One sync of the file system that holds the folder: cheaper than a sync per file, and every file
// written is on disk before the swap makes the build visible.
void SyncFileSystemOf(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail(folder, std::string("open: ") + std::strerror(errno));
  const int synced = ::syncfs(fd);
  // Saved at once because close() may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (synced != 0) Fail(folder, std::string("sync: ") + std::strerror(error));
}

}  // namespace

OutputFolder::OutputFolder(const std::string& folder) {
  target_ = fs::absolute(fs::path(folder)).lexically_normal();
  // A trailing slash leaves an empty file name, which Sibling needs: /out/site/ becomes /out/site.
  if (target_.filename().empty()) target_ = target_.parent_path();
  // Comes before anything is created, so a refused target leaves the disk as it was.
  CheckReplaceable(target_);
  std::error_code error;
  fs::create_directories(target_.parent_path(), error);
  if (error) Fail(target_.parent_path(), error.message());
  RemoveStaleStaging(target_);
  staging_ = Sibling(target_, "new");
  // RemoveStaleStaging skips this process's own number, so a leftover under a reused number is
  // removed here.
  RemoveQuietly(staging_);
  fs::create_directory(staging_, error);
  if (error) Fail(staging_, error.message());
}

OutputFolder::~OutputFolder() {
  if (!committed_) RemoveQuietly(staging_);
}

// The file must be a relative path, since operator/ would let an absolute one replace the staging
// folder.
fs::path OutputFolder::PathOf(const std::string& file) const {
  const fs::path path = staging_ / file;
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) Fail(path.parent_path(), error.message());
  return path;
}

void OutputFolder::Write(const std::string& file, std::string_view bytes) {
  // No sync per file: Commit syncs them all together.
  engine::AtomicFile::WriteUnsynced(PathOf(file).string(),
                                    support::lang::AsBytes(bytes));
}

void OutputFolder::WriteStoredArchive(const std::string& file, const std::vector<ArchiveEntry>& entries) {
  engine::ZipArchiveWriter archive;
  for (const ArchiveEntry& entry : entries) {
    // The entries are read from the staging folder, so their files have to be written before this
    // call.
    archive.AddFile(entry.name, (staging_ / entry.file).string(), engine::ZipArchiveWriter::Method::Store);
  }
  const fs::path path = PathOf(file);
  try {
    archive.WriteTo(path.string());
  } catch (const std::exception& e) {
    Fail(path, e.what());
  }
}

void OutputFolder::Commit() {
  SyncFileSystemOf(staging_);
  std::error_code error;
  const fs::path old = Sibling(target_, "old");
  // A leftover here would make the rename below fail, as a folder cannot be renamed onto one that
  // is not empty.
  RemoveQuietly(old);
  const bool hadTarget = fs::exists(target_);
  if (hadTarget) {
    fs::rename(target_, old, error);
    if (error) Fail(target_, error.message());
  }
  fs::rename(staging_, target_, error);
  if (error) {
    // Puts the previous build back when the new one cannot take its place.
    if (hadTarget) fs::rename(old, target_);
    Fail(target_, error.message());
  }
  committed_ = true;
  engine::AtomicFile::SyncFolderOf(target_.string());
  // The previous build is deleted last, once the new one is in place and the sync call has
  // returned.
  RemoveQuietly(old);
}

}  // namespace vostre::content
