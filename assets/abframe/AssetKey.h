#pragma once
// An asset's full path with its cache key, the CRC-32 of the path, worked out once. A caller that asks
// for the same asset again and again keeps one and passes it where it would pass the path, so a
// cache hit does not hash the path each time; a miss still has the path to load by and to log.

#include <cstdint>
#include <string>
#include <utility>

#include "assets/Crc32.h"

namespace BrimelFrame::ABFrame {

class AssetKey {
 public:
  explicit AssetKey(std::string path) : path_(std::move(path)), crc_(Crc32::GetCrc32(path_)) {}

  const std::string& Path() const { return path_; }
  uint32_t Crc() const { return crc_; }

 private:
  std::string path_;
  uint32_t crc_;
};

}  // namespace BrimelFrame::ABFrame
