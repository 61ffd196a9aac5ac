#include "assets/Crc32.h"

#include <zlib.h>

#include <array>
#include <cstddef>

namespace {

constexpr uint32_t kPolynomial = 0xEDB88320u;

// From this length on zlib's braided loop is faster than the slicing table.
constexpr size_t kZlibFromLength = 512;

using SlicingTables = std::array<std::array<uint32_t, 256>, 8>;

// Table 0 is the classic byte table; table k advances a byte through k more zero bytes.
constexpr SlicingTables MakeTables() {
  SlicingTables tables{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? (c >> 1) ^ kPolynomial : c >> 1;
    tables[0][i] = c;
  }
  for (size_t k = 1; k < tables.size(); ++k)
    for (size_t i = 0; i < 256; ++i) tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFFu];
  return tables;
}

constexpr SlicingTables kTables = MakeTables();

inline uint32_t LoadLittleEndian32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

uint32_t SlicingBy8(const unsigned char* p, size_t length) {
  uint32_t crc = 0xFFFFFFFFu;
  for (; length >= 8; p += 8, length -= 8) {
    const uint32_t low = LoadLittleEndian32(p) ^ crc;
    const uint32_t high = LoadLittleEndian32(p + 4);
    crc = kTables[7][low & 0xFFu] ^ kTables[6][(low >> 8) & 0xFFu] ^ kTables[5][(low >> 16) & 0xFFu] ^
          kTables[4][low >> 24] ^ kTables[3][high & 0xFFu] ^ kTables[2][(high >> 8) & 0xFFu] ^
          kTables[1][(high >> 16) & 0xFFu] ^ kTables[0][high >> 24];
  }
  for (; length > 0; ++p, --length) crc = kTables[0][(crc ^ *p) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

}  // namespace

uint32_t Crc32::GetCrc32(std::string_view msg) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(msg.data());
  if (msg.size() < kZlibFromLength) return SlicingBy8(bytes, msg.size());
  return static_cast<uint32_t>(crc32_z(0, bytes, msg.size()));
}
