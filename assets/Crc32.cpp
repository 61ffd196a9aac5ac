#include "assets/Crc32.h"

#include <zlib.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <utility>

#include "support/lang/ByteView.h"

namespace {

constexpr uint32_t kPolynomial = 0xEDB88320u;

// From this length on zlib's braided loop is faster than the slicing table.
constexpr size_t kZlibFromLength = 512;

// 16 tables: a typical asset path is two 16-byte steps and one tail step, each a set of independent
// lookups, where 8 tables took four steps and a byte-by-byte tail.
constexpr size_t kSlices = 16;
using SlicingTables = std::array<std::array<uint32_t, 256>, kSlices>;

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
  if constexpr (std::endian::native == std::endian::little) {
    uint32_t value = 0;
    std::memcpy(&value, p, sizeof value);
    return value;
  } else {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
  }
}

// Byte i of a step of N bytes is N - 1 - i bytes from the step's end, hence table N - 1 - i; the
// first four bytes carry the running CRC. Fewer than four bytes leave its high part shifted down.
// The lookups of plain data bytes do not wait for the running CRC, so they are combined apart and
// only the four carrying ones stay on the chain from one step to the next.
template <size_t N>
inline uint32_t Step(uint32_t crc, const unsigned char* p) {
  static_assert(N >= 1 && N <= kSlices);
  uint32_t data = 0;
  [&]<size_t... I>(std::index_sequence<I...>) {
    ((data ^= (I >= 4 ? kTables[N - 1 - I][p[I]] : 0u)), ...);
  }(std::make_index_sequence<N>());
  const auto carrying = [&](size_t i) -> uint32_t {
    return i < N ? kTables[N - 1 - i][p[i] ^ ((crc >> (8 * (i & 3))) & 0xFFu)] : 0u;
  };
  const uint32_t shifted = N < 4 ? static_cast<uint32_t>(static_cast<uint64_t>(crc) >> (8 * N)) : 0u;
  return data ^ ((shifted ^ carrying(0)) ^ (carrying(1) ^ (carrying(2) ^ carrying(3))));
}

// The last 1 to 15 bytes in one step of their own length.
inline uint32_t TailStep(uint32_t crc, const unsigned char* p, size_t length) {
  return [&]<size_t... N>(std::index_sequence<N...>) {
    uint32_t next = crc;
    (void)((length == N + 1 && (next = Step<N + 1>(crc, p), true)) || ...);
    return next;
  }(std::make_index_sequence<kSlices - 1>());
}

uint32_t SlicingBy16(const unsigned char* p, size_t length) {
  uint32_t crc = 0xFFFFFFFFu;
  for (; length >= kSlices; p += kSlices, length -= kSlices) {
    const uint32_t a = LoadLittleEndian32(p) ^ crc;
    const uint32_t b = LoadLittleEndian32(p + 4);
    const uint32_t c = LoadLittleEndian32(p + 8);
    const uint32_t d = LoadLittleEndian32(p + 12);
    const uint32_t data = ((kTables[11][b & 0xFFu] ^ kTables[10][(b >> 8) & 0xFFu]) ^
                           (kTables[9][(b >> 16) & 0xFFu] ^ kTables[8][b >> 24])) ^
                          ((kTables[7][c & 0xFFu] ^ kTables[6][(c >> 8) & 0xFFu]) ^
                           (kTables[5][(c >> 16) & 0xFFu] ^ kTables[4][c >> 24])) ^
                          ((kTables[3][d & 0xFFu] ^ kTables[2][(d >> 8) & 0xFFu]) ^
                           (kTables[1][(d >> 16) & 0xFFu] ^ kTables[0][d >> 24]));
    crc = data ^ ((kTables[15][a & 0xFFu] ^ kTables[14][(a >> 8) & 0xFFu]) ^
                  (kTables[13][(a >> 16) & 0xFFu] ^ kTables[12][a >> 24]));
  }
  if (length > 0) crc = TailStep(crc, p, length);
  return ~crc;
}

}  // namespace

uint32_t Crc32::GetCrc32(std::string_view msg) {
  const unsigned char* bytes = support::lang::AsBytes(msg).data();
  if (msg.size() < kZlibFromLength) return SlicingBy16(bytes, msg.size());
  return static_cast<uint32_t>(crc32_z(0, bytes, msg.size()));
}
