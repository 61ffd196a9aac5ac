#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "assets/Crc32.h"
#include "support/lang/ByteView.h"

namespace {

struct KnownCrc {
  const char* text;
  uint32_t crc;
};

class Crc32KnownAnswer : public testing::TestWithParam<KnownCrc> {};

TEST_P(Crc32KnownAnswer, MatchesIndependentlyComputedValue) {
  EXPECT_EQ(Crc32::GetCrc32(GetParam().text), GetParam().crc);
}

INSTANTIATE_TEST_SUITE_P(Texts, Crc32KnownAnswer,
                         testing::Values(KnownCrc{"", 0u}, KnownCrc{"123456789", 0xCBF43926u},
                                         KnownCrc{"Assets/Configs/HotFixAssembly/HotFix_Vostre.dll.bytes", 0xA86E55D3u},
                                         KnownCrc{"assets/Configs/HotFixAssembly/HotFix_Vostre.dll.bytes", 0x738169BAu},
                                         KnownCrc{"Assets/Configs/ProtoBytes/ConfigDatabase.bytes", 0x027DF54Au},
                                         KnownCrc{"中文", 0x5A09ED37u}));

// Short texts take the table path and long ones go to zlib: both must agree with zlib at every
// length around the switch and at every alignment of the 16-byte steps.
TEST(Crc32, AgreesWithZlibAcrossLengthsAndOffsets) {
  std::string bytes(1200, '\0');
  uint32_t state = 1;
  for (auto& c : bytes) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 16);
  }
  for (size_t offset = 0; offset < 16; ++offset) {
    for (size_t length = 0; length + offset <= bytes.size(); ++length) {
      const std::string_view slice(bytes.data() + offset, length);
      const auto expected =
          static_cast<uint32_t>(crc32_z(0, support::lang::AsBytes(slice).data(), slice.size()));
      ASSERT_EQ(Crc32::GetCrc32(slice), expected) << "offset " << offset << " length " << length;
    }
  }
}

}  // namespace
