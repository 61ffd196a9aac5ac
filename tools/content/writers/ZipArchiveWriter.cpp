/*
 * Collects named entries, from memory or from files on disk, and turns them into a zip archive
 * through libzip. Adding only checks and stores; the archive is made in Write, as bytes, or in
 * WriteTo, straight to a path. Both share AddEntriesTo, which gives each entry the same fixed time
 * and file mode, so these do not vary between runs. An archive without entries bypasses libzip in
 * both.
 */
#include "tools/content/writers/ZipArchiveWriter.h"

#include <zip.h>

#include <ctime>

#include "engine/assets/EntryNames.h"
#include "engine/assets/ZipOpen.h"
#include "engine/core/AtomicFile.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

constexpr int kDeflateLevel = 6;
// Unix keeps the file mode in the upper 16 bits: 0100644 is a regular file with rw-r--r--.
constexpr zip_uint32_t kRegularFileAttributes = 0100644u << 16;
// An archive without entries is its end record alone.
constexpr char kEmptyArchive[22] = {'P', 'K', 5, 6};

// libzip stores local time in the entries, so the moment is taken from local midnight of the fixed
// date: the stored date and time are the same in every time zone.
time_t FixedEntryTime() {
  // Worked out once per process. The year counts from 1900 and the month from 0, so this is 1
  // January 2000; the -1 lets mktime find out whether daylight saving applies.
  static const time_t when = [] {
    std::tm local{};
    local.tm_year = 2000 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 1;
    local.tm_isdst = -1;
    return std::mktime(&local);
  }();
  return when;
}

[[noreturn]] void Fail(const std::string& what, const char* reason) {
  throw support::lang::InvalidOperationError("cannot write the zip archive: " + what + ": " + reason);
}

// Raises with libzip's reason after giving the archive up.
[[noreturn]] void Abandon(zip_t* archive, const std::string& what) {
  // Copied because the text belongs to the archive, which the next line frees.
  const std::string reason = zip_strerror(archive);
  zip_discard(archive);
  Fail(what, reason.c_str());
}

std::string ReadBack(zip_source_t* output) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_open(output) != 0) Fail("open the output", zip_error_strerror(zip_source_error(output)));
  if (zip_source_stat(output, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    zip_source_close(output);
    Fail("size the output", zip_error_strerror(zip_source_error(output)));
  }
  std::string bytes(static_cast<size_t>(stat.size), '\0');
  const zip_int64_t got = zip_source_read(output, bytes.data(), stat.size);
  zip_source_close(output);
  // A read may return fewer bytes than asked without an error, so the count is compared too.
  if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) Fail("read the output", "short read");
  return bytes;
}

}  // namespace

void ZipArchiveWriter::Add(std::string name, std::string bytes, Method method) {
  AddEntry(std::move(name), Entry{std::move(bytes), {}, method});
}

void ZipArchiveWriter::AddFile(std::string name, std::string path, Method method) {
  AddEntry(std::move(name), Entry{{}, std::move(path), method});
}

// An entry holds either bytes or a path, and an empty path marks the in-memory kind. A repeated
// name is refused rather than replacing the earlier entry.
void ZipArchiveWriter::AddEntry(std::string name, Entry entry) {
  if (!IsSafeEntryName(name)) throw support::lang::ArgumentError("unsafe zip entry name \"" + name + "\"");
  if (entries_.count(name)) throw support::lang::ArgumentError("the zip entry " + name + " is added twice");
  entries_.emplace(std::move(name), std::move(entry));
}

// On failure the archive is already discarded when this raises, so callers must not close or
// discard it again.
void ZipArchiveWriter::AddEntriesTo(zip_t* archive) const {
  const time_t when = FixedEntryTime();
  for (const auto& [name, entry] : entries_) {
    // The 0 flag leaves the bytes owned by the entry. libzip reads them, and the files, only in
    // zip_close, so entries_ must stay unchanged until then.
    zip_source_t* data = entry.file.empty() ? zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0)
                                            : zip_source_file(archive, entry.file.c_str(), 0, 0);
    const zip_int64_t index = data ? zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // zip_file_add takes over the source only when it succeeds; after a failure it is still ours
      // to free.
      if (data) zip_source_free(data);
      Abandon(archive, "add " + name);
    }
    const auto at = static_cast<zip_uint64_t>(index);
    const bool store = entry.method == Method::Store;
    if (zip_set_file_compression(archive, at, store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, store ? 0 : kDeflateLevel) != 0 ||
        zip_file_set_mtime(archive, at, when, 0) != 0 ||
        zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, kRegularFileAttributes) != 0) {
      Abandon(archive, "describe " + name);
    }
  }
}

std::string ZipArchiveWriter::Write() const {
  if (entries_.empty()) return std::string(kEmptyArchive, sizeof kEmptyArchive);
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!output) Fail("make the buffer", zip_error_strerror(&error));
  zip_t* archive = OpenZipSource(output, ZIP_TRUNCATE, &error);
  if (!archive) {
    zip_source_free(output);
    // Copied before zip_error_fini, which may free the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    Fail("open the buffer", reason.c_str());
  }
  zip_error_fini(&error);
  // Closing the archive drops its own reference to the source; this extra one keeps the finished
  // bytes readable.
  zip_source_keep(output);  // read back after zip_close
  std::string bytes;
  try {
    AddEntriesTo(archive);
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    if (zip_close(archive) != 0) Abandon(archive, "finish");
    bytes = ReadBack(output);
  } catch (...) {
    // Only the extra reference is left to release: the archive was closed or discarded before
    // control gets here.
    zip_source_free(output);
    throw;
  }
  zip_source_free(output);
  return bytes;
}

void ZipArchiveWriter::WriteTo(const std::string& path) const {
  if (entries_.empty()) {
    // libzip removes an archive that would be empty instead of writing its end record.
    if (auto reason = AtomicFile::TryWrite(path, std::string_view(kEmptyArchive, sizeof kEmptyArchive))) Fail(path, reason->c_str());
    return;
  }
  // File errors arrive as a plain code, as there is no archive to ask; it is turned into text
  // below.
  int openError = 0;
  zip_t* archive = OpenZipFile(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, openError);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    Fail("open " + path, reason.c_str());
  }
  // File contents are read while zip_close runs, so a source file that cannot be read may be
  // reported as "finish" rather than "add".
  AddEntriesTo(archive);
  if (zip_close(archive) != 0) Abandon(archive, "finish " + path);
}

}  // namespace engine
