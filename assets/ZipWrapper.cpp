/*
 * Unpacks archives to a folder and packs files and folders into one. The path overload of
 * UnzipFile reads the whole archive into memory and passes it to the span overload, which checks
 * each name with SafeTarget, writes each file through UnpackEntry and syncs once at the end. Zip
 * leaves the walking to ZipPacker and closes or discards the archive itself. Errors from the
 * unpacking steps are exceptions inside, turned into a log line and a false result at the edge.
 */
#include "assets/ZipWrapper.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "assets/ZipPacker.h"
#include "engine/assets/EntryNames.h"
#include "engine/assets/ZipOpen.h"
#include "engine/core/Log.h"
#include "support/lang/ByteView.h"

namespace {

constexpr size_t kPiece = 1024;
// Holds 256 pieces of 1,024 bytes, 262,144 bytes in all.
constexpr size_t kWriteBuffer = 256 * 1024;
const std::string kUnzipError = "[ZipUtility.UnzipFile]: ";

struct ArchiveCloser {
  // Discarding closes without writing, which fits archives opened only for reading.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Gives up ownership, so the caller can close the descriptor and check the result without the
  // destructor closing it a second time.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

// Reads errno, so call it directly after the failed system call, before anything else can change
// the value.
[[noreturn]] void Fail(const std::string& path, const std::string& step) {
  throw std::runtime_error("\"" + path + "\": " + step + ": " + std::strerror(errno));
}

void WriteAll(int fd, const char* data, size_t size, const std::string& path) {
  while (size > 0) {
    // write may take only part of the data: if 600 of 1,000 bytes are taken, the loop goes round
    // again with the other 400. An interrupted call is simply repeated.
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(path, "write");
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
}

// Streams one entry to a temporary file beside the target, then renames it over the target. The
// entry is read in 1,024-byte pieces gathered into a larger buffer, so that a file costs a few
// writes instead of one per piece. Nothing is synced here: UnzipFile syncs everything it wrote once,
// at the end, before it reports success.
void UnpackEntry(zip_t* archive, zip_uint64_t index, uint64_t declaredSize, const std::filesystem::path& target,
                 std::vector<char>& buffer) {
  // An archive need not hold entries for its folders, so the parents are created here.
  std::filesystem::create_directories(target.parent_path());
  std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
  if (!entry) throw std::runtime_error(target.string() + ": " + zip_strerror(archive));
  // A temporary file in the same folder is on the same file system, so the rename can replace the
  // target in one step and a half-written file never carries the target's name.
  const std::string temporary = target.string() + ".unzip-tmp";
  Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (out.get() < 0) Fail(temporary, "open");
  try {
    uint64_t done = 0;
    size_t filled = 0;
    for (;;) {
      // Flushes when a full piece might no longer fit: with 261,121 bytes filled only 1,023 are
      // free, so the buffer is written out first. The buffer must therefore be at least one piece
      // long.
      if (buffer.size() - filled < kPiece) {
        WriteAll(out.get(), buffer.data(), filled, temporary);
        filled = 0;
      }
      const zip_int64_t got = zip_fread(entry.get(), buffer.data() + filled, kPiece);
      if (got < 0) throw std::runtime_error(target.string() + ": " + zip_file_strerror(entry.get()));
      if (got == 0) break;
      done += static_cast<uint64_t>(got);
      // Checked while reading, so an entry that unpacks to more than its declared size is stopped
      // within one piece of the limit instead of filling the disk.
      if (done > declaredSize) throw std::runtime_error(target.string() + ": the entry holds more than it declares");
      filled += static_cast<size_t>(got);
    }
    WriteAll(out.get(), buffer.data(), filled, temporary);
    if (done != declaredSize) throw std::runtime_error(target.string() + ": the entry holds less than it declares");
    // Closed by hand because close can report a late write error, which the destructor would drop.
    if (::close(out.release()) != 0) Fail(temporary, "close");
    std::error_code renameError;
    std::filesystem::rename(temporary, target, renameError);
    if (renameError) throw std::runtime_error("\"" + target.string() + "\": rename: " + renameError.message());
  } catch (...) {
    // The error code overload does not throw, so a failed clean-up cannot hide the first error,
    // which is passed on.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw;
  }
}

// One sync for the whole unpack: every file and folder written is on disk before success is
// reported (and before a caller records the unpack as done).
void SyncWritten(const std::filesystem::path& out) {
  Descriptor folder(::open(out.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) Fail(out.string(), "open");
  // syncfs flushes the whole file system that holds the folder, so one descriptor covers every
  // file below it.
  if (::syncfs(folder.get()) != 0) Fail(out.string(), "sync");
}

// The return paths of both UnzipFile overloads end here once, so the callback hears of the end
// exactly once per unpack.
bool Finish(ZipWrapper::UnzipCallback* callback, bool result) {
  if (callback) callback->OnFinished(result);
  return result;
}

}  // namespace

// Turns an entry name into a path relative to the output folder, or "" when it must not be
// written. Leading slashes are dropped, so "/a/b.txt" gives "a/b.txt", while "a/./b" is refused
// for its "." part. A folder's trailing slash is kept.
std::string ZipWrapper::SafeTarget(const std::string& entryName) {
  size_t start = 0;
  while (start < entryName.size() && entryName[start] == '/') ++start;
  std::string relative = entryName.substr(start);
  if (relative.empty() || !engine::IsSafeEntryName(relative)) return "";
  for (size_t begin = 0; begin <= relative.size();) {
    size_t end = relative.find('/', begin);
    if (end == std::string::npos) end = relative.size();
    const std::string_view part(relative.data() + begin, end - begin);
    if (part == ".") return "";
    begin = end + 1;
  }
  return relative;
}

bool ZipWrapper::UnzipFile(const std::string& archivePath, const std::string& outFolder, const std::string& password,
                           UnzipCallback* callback) {
  std::vector<uint8_t> bytes;
  try {
    // Opened at the end, so tellg gives the size to allocate before reading from the start.
    std::ifstream in(archivePath, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("Could not find file \"" + archivePath + "\"");
    const std::streamoff size = in.tellg();
    if (size < 0) throw std::runtime_error("\"" + archivePath + "\": read failed");
    bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(support::lang::AsWritableChars(bytes).data(), size);
    // A file that became shorter after the size was taken is caught here.
    if (in.gcount() != size) throw std::runtime_error("\"" + archivePath + "\": read failed");
  } catch (const std::exception& error) {
    engine::Log::Error(kUnzipError + error.what());
    return Finish(callback, false);
  }
  return UnzipFile(std::span<const uint8_t>(bytes), outFolder, password, callback);
}

bool ZipWrapper::UnzipFile(std::span<const uint8_t> archiveBytes, const std::string& outFolder,
                           const std::string& password, UnzipCallback* callback) {
  // Empty input or no output folder fails before anything is created, but the callback is still
  // told.
  if (archiveBytes.empty() || outFolder.empty()) return Finish(callback, false);
  try {
    const std::filesystem::path out(outFolder);
    std::filesystem::create_directories(out);

    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the bytes; it reads them in place, so the span must stay
    // valid until the archive is closed.
    zip_source_t* source = zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, &error);
    std::unique_ptr<zip_t, ArchiveCloser> archive(source ? engine::OpenZipSource(source, ZIP_RDONLY | ZIP_CHECKCONS, &error)
                                                         : nullptr);
    if (!archive) {
      // An archive that opened owns its source; after a failed open the source is still ours.
      if (source) zip_source_free(source);
      // Copied before zip_error_fini, which may release the text.
      const std::string reason = zip_error_strerror(&error);
      zip_error_fini(&error);
      throw std::runtime_error("the archive cannot be opened: " + reason);
    }
    zip_error_fini(&error);
    if (!password.empty()) zip_set_default_password(archive.get(), password.c_str());

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    bool wroteAny = false;
    // Shared by all entries to save an allocation for each; UnpackEntry starts filling it from
    // zero every time.
    std::vector<char> buffer(kWriteBuffer);
    for (zip_int64_t index = 0; index < count; ++index) {
      zip_stat_t stat;
      zip_stat_init(&stat);
      if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !stat.name) continue;
      const std::string name = stat.name;
      if (name.empty()) continue;
      // The callback sees the name as stored, before SafeTarget, and can leave out single entries.
      if (callback && !callback->OnPreUnzip(name)) continue;
      const std::string relative = SafeTarget(name);
      if (relative.empty()) {
        engine::Log::Error(kUnzipError + "entry \"" + name + "\" would leave \"" + outFolder + "\"; skipped");
        // A refused name skips that entry only; the unpack can still succeed.
        continue;
      }
      const std::filesystem::path target = out / relative;
      if (name.back() == '/') {
        // Folder entries get no OnPostUnzip and do not count as written, so an archive of folders
        // alone is not synced.
        std::filesystem::create_directories(target);
      } else {
        UnpackEntry(archive.get(), static_cast<zip_uint64_t>(index), stat.size, target, buffer);
        wroteAny = true;
        if (callback) callback->OnPostUnzip(name);
      }
    }
    if (wroteAny) SyncWritten(out);
  } catch (const std::exception& error) {
    // The first entry that fails ends the unpack; files already renamed into place stay there.
    engine::Log::Error(kUnzipError + error.what());
    return Finish(callback, false);
  }
  return Finish(callback, true);
}

bool ZipWrapper::Zip(const std::vector<std::string>& paths, const std::string& outPath, const std::string& password,
                     ZipCallback* callback) {
  int openError = 0;
  zip_t* archive = engine::OpenZipFile(outPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
  bool result = archive != nullptr;
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, openError);
    engine::Log::Error(std::string("[ZipUtility.ZipFile]: ") + outPath + ": " + zip_error_strerror(&error));
    zip_error_fini(&error);
  }
  {
    // Lives in this block so that its held contents are still there when zip_close reads them.
    // With a null archive, result is already false and the loop ends before the packer is used.
    ZipPacker packer(archive, password, callback);
    for (const auto& path : paths) {
      if (!result) break;
      std::error_code ignored;
      // Normalising gives the top entry a real name: "x/./F" becomes "x/F" and is stored as "F".
      std::filesystem::path item = std::filesystem::path(path).lexically_normal();
      if (item.filename().empty()) item = item.parent_path();  // "F/" names the folder F
      if (std::filesystem::is_directory(item, ignored)) result = packer.AddFolder(item, "");
      else if (std::filesystem::is_regular_file(item, ignored)) result = packer.AddFile(item, "");
      else result = false;
    }
    if (archive) {
      // zip_close does the actual compressing and writing, so it can fail even when every add
      // succeeded. It leaves the archive open then, and the discard below frees it.
      if (result && zip_close(archive) != 0) {
        engine::Log::Error(std::string("[ZipUtility.ZipFile]: ") + zip_strerror(archive));
        result = false;
      }
      if (!result) zip_discard(archive);
    }
  }
  if (callback) callback->OnFinished(result);
  return result;
}
