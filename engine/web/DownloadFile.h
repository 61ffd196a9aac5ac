#pragma once
// A download written straight to disk: the bytes go to a temporary file beside the target and only
// a complete transfer is synced and renamed into place, so the target never holds a half file.

#include <cstddef>
#include <optional>
#include <string>

namespace engine::detail {

class DownloadFile {
 public:
  explicit DownloadFile(std::string target) : target_(std::move(target)) {}
  ~DownloadFile() { Discard(); }
  DownloadFile(const DownloadFile&) = delete;
  DownloadFile& operator=(const DownloadFile&) = delete;

  // Creates the target's folder and the temporary file; nullopt on success, else the reason.
  std::optional<std::string> Open();
  bool Write(const char* data, size_t size);
  // Syncs, closes and renames; nullopt on success, else the reason (the temporary file is gone).
  std::optional<std::string> Commit();
  // Closes and removes the temporary file; the target is untouched.
  void Discard();

  const std::string& target() const { return target_; }
  const std::string& error() const { return error_; }

 private:
  std::string target_;
  std::string temporary_;
  std::string error_;
  int fd_ = -1;
};

}  // namespace engine::detail
