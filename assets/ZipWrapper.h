#pragma once
// The small zip utility of the build tools, the hot-update code and the built-in archive unpacker.
// Unpacking streams each entry in 1,024-byte pieces to a temporary file beside its target and
// renames it into place, so an interrupted unpack never leaves a half file under an entry's name;
// the file system is synced once at the end, before success is reported.
// Entry names come from outside: a leading "/" is dropped, and a name that would still leave the
// output folder (or holds a backslash or NUL) is logged and skipped. Parent folders are created for
// entries that come without folder entries. Any thread: it touches only files and the engine log.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class ZipWrapper {
 public:
  ZipWrapper() = delete;

  class ZipCallback {
   public:
    virtual ~ZipCallback() = default;
    virtual bool OnPreZip(const std::string& entry) { (void)entry; return true; }
    virtual void OnPostZip(const std::string& entry) { (void)entry; }
    virtual void OnFinished(bool result) { (void)result; }
  };

  class UnzipCallback {
   public:
    virtual ~UnzipCallback() = default;
    virtual bool OnPreUnzip(const std::string& entry) { (void)entry; return true; }
    virtual void OnPostUnzip(const std::string& entry) { (void)entry; }
    virtual void OnFinished(bool result) { (void)result; }
  };

  // Packs folders (recursively, ".meta" files left out) and files into a new archive at outPath,
  // deflate level 6; a non-empty password encrypts the entries. The archive is discarded when a
  // step fails. Reports its end to the callback exactly once.
  static bool Zip(const std::vector<std::string>& paths, const std::string& outPath, const std::string& password = "",
                  ZipCallback* callback = nullptr);

  // Each overload reports its end to the callback exactly once.
  static bool UnzipFile(const std::string& archivePath, const std::string& outFolder, const std::string& password = "",
                        UnzipCallback* callback = nullptr);
  // Missing (empty) bytes or an empty folder give false.
  static bool UnzipFile(std::span<const uint8_t> archive, const std::string& outFolder,
                        const std::string& password = "", UnzipCallback* callback = nullptr);

  // The relative path an entry name is unpacked to, or "" when it must not be unpacked.
  static std::string SafeTarget(const std::string& entryName);
};
