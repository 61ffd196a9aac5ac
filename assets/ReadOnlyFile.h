#pragma once
// A regular file opened for reading. Anything else at the path (a folder, a device, a pipe) is
// refused at open, so no read ever blocks or fails half way through a "file" that is not one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace BrimelFrame::ABFrame {

class ReadOnlyFile {
 public:
  // Raises engine::IOError when the path cannot be opened or is not a regular file.
  explicit ReadOnlyFile(const std::string& path);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // Size at open time.
  uint64_t Size() const { return size_; }

  // Fills up to `capacity` bytes, fewer only at the end of the file; 0 at the end.
  size_t Read(uint8_t* buffer, size_t capacity);

  // Up to `count` bytes, fewer only at the end of the file.
  std::vector<uint8_t> Read(size_t count);

  // Everything from the current position to the end of the file.
  std::vector<uint8_t> ReadToEnd();

  // Whole content of a file.
  static std::vector<uint8_t> ReadAll(const std::string& path);

 private:
  std::string path_;
  int fd_ = -1;
  uint64_t size_ = 0;
};

}  // namespace BrimelFrame::ABFrame
