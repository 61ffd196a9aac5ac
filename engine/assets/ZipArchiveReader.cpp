/*
 * Unpacks a zip archive from memory into named byte strings, or stops with an error message.
 * ReadAll opens a libzip source over the caller's bytes and checks each entry's metadata before
 * ReadEntry inflates it, so limits are applied to the declared size first and the real size is
 * compared with it afterwards. An entry with an unsafe name is set aside and reading goes on,
 * while a failed check or read ends the call without partial contents.
 */
#include "engine/assets/ZipArchiveReader.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/assets/EntryNames.h"
#include "engine/assets/ZipOpen.h"

namespace engine {
namespace {

// Large pieces keep libzip's per-call work (and the inflater's restarts) out of the way; the bytes
// go straight into the entry's buffer.
constexpr size_t kReadPiece = size_t{64} << 10;
constexpr uint64_t kReserveLimit = uint64_t{1} << 20;

struct ArchiveCloser {
  // Discarding frees the archive and its source without writing anything back, which zip_close
  // would try to do for a changed archive.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool ReadEntry(zip_t* archive, zip_uint64_t index, uint64_t size, std::string& bytes, std::string& error) {
  std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, 0));
  if (!file) {
    error = zip_strerror(archive);
    return false;
  }
  // Grown as the bytes arrive: a damaged header may declare far more than the archive holds. One
  // byte past the declared size is asked for, so that an entry holding more is caught.
  bytes.clear();
  bytes.reserve(static_cast<size_t>(std::min<uint64_t>(size, kReserveLimit)));
  uint64_t done = 0;
  for (;;) {
    // For a declared 100000 bytes the requests are 65536, then 34465, one more than remains; if
    // 34464 arrive, a last request for 1 byte finds the end. The check below keeps done from
    // passing size, so the subtraction cannot wrap.
    const size_t want = static_cast<size_t>(std::min<uint64_t>(kReadPiece, size - done + 1));
    bytes.resize(static_cast<size_t>(done) + want);
    const zip_int64_t got = zip_fread(file.get(), bytes.data() + done, want);
    if (got < 0) {
      error = zip_file_strerror(file.get());
      return false;
    }
    // Trims the buffer to what arrived, since a read may give less than was asked; at the end this
    // removes the extra byte.
    bytes.resize(static_cast<size_t>(done) + static_cast<size_t>(got));
    // Only an empty read ends the loop. libzip compares the CRC when it reaches the end of the
    // data, so stopping as soon as done equals size could miss a bad checksum.
    if (got == 0) break;
    if (static_cast<uint64_t>(got) > size - done) {
      error = "the entry holds more than its declared " + std::to_string(size) + " bytes";
      return false;
    }
    done += static_cast<uint64_t>(got);
  }
  if (done != size) {
    error = "the entry holds " + std::to_string(done) + " of its declared " + std::to_string(size) + " bytes";
    return false;
  }
  return true;
}

}  // namespace

std::optional<ZipContents> ZipArchiveReader::ReadAll(std::string_view archiveBytes, std::string& error,
                                                    const ZipLimits& limits) {
  zip_error_t sourceError;
  zip_error_init(&sourceError);
  // The 0 tells libzip not to free the buffer. It reads the caller's bytes in place, so they must
  // stay alive until the archive is closed, which happens before this method returns.
  zip_source_t* source = zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, &sourceError);
  if (!source) {
    error = zip_error_strerror(&sourceError);
    zip_error_fini(&sourceError);
    return std::nullopt;
  }
  zip_error_fini(&sourceError);
  zip_error_t openError;
  zip_error_init(&openError);
  std::unique_ptr<zip_t, ArchiveCloser> archive(OpenZipSource(source, ZIP_RDONLY | ZIP_CHECKCONS, &openError));
  if (!archive) {
    // A successful open hands the source to the archive; after a failed one it still belongs to
    // this method and must be freed here.
    zip_source_free(source);
    // Copied into error before zip_error_fini, because the text may belong to the error object.
    error = zip_error_strerror(&openError);
    zip_error_fini(&openError);
    return std::nullopt;
  }
  zip_error_fini(&openError);

  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0 || static_cast<uint64_t>(count) > limits.maxEntries) {
    error = "the archive lists " + std::to_string(count) + " entries, more than the " +
            std::to_string(limits.maxEntries) + " allowed";
    return std::nullopt;
  }
  ZipContents contents;
  std::set<std::string> seen;
  uint64_t total = 0;
  for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip marks in valid which fields it filled in; name and size are used below, so both must
    // be present.
    if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE)) {
      error = "entry " + std::to_string(index) + " cannot be read: " + zip_strerror(archive.get());
      return std::nullopt;
    }
    std::string name = stat.name;
    // Names are recorded before folders and unsafe names are sorted out, so a repeat among those
    // also fails the archive.
    if (!seen.insert(name).second) {
      error = "the entry name " + name + " occurs twice";
      return std::nullopt;
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
      error = "the entry " + name + " is encrypted";
      return std::nullopt;
    }
    if (!name.empty() && name.back() == '/' && stat.size == 0) continue;  // a folder
    if (!IsSafeEntryName(name)) {
      contents.rejectedNames.push_back(std::move(name));
      continue;
    }
    // Compared by subtraction because total plus a huge declared size could overflow, while total
    // never exceeds the limit. With 1024 MB allowed and 900 MB taken, 124 MB remain and a 200 MB
    // entry is refused.
    if (stat.size > limits.maxEntrySize || stat.size > limits.maxTotalSize - total) {
      error = "the entry " + name + " declares " + std::to_string(stat.size) + " bytes, more than allowed";
      return std::nullopt;
    }
    total += stat.size;
    // The name is moved out here, so later messages must use entry.name.
    ZipEntry entry{std::move(name), {}};
    std::string entryError;
    if (!ReadEntry(archive.get(), index, stat.size, entry.bytes, entryError)) {
      error = "the entry " + entry.name + " is damaged: " + entryError;
      return std::nullopt;
    }
    contents.entries.push_back(std::move(entry));
  }
  return contents;
}

}  // namespace engine
