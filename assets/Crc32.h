#pragma once
// CRC-32 of IEEE 802.3 (reflected, polynomial 0xEDB88320, initial all ones, final complement) over a
// text's UTF-8 bytes. It keys every asset path and bundle name, so short texts take a table path
// that beats a library call, and long buffers go to zlib.

#include <cstdint>
#include <string_view>

class Crc32 {
 public:
  Crc32() = delete;

  // 0 for the empty text.
  static uint32_t GetCrc32(std::string_view msg);
};
