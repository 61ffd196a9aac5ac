#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/nrbf/Reader.h"
#include "support/nrbf/Value.h"
#include "support/nrbf/Writer.h"
#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"
#include "tests/support/nrbf/GoldenFiles.h"

namespace {

using support::nrbf::NrbfError;

enum class Outcome { Read, Rejected };

// Reads damaged bytes the way the host does; only NrbfError may escape, anything else (another
// exception, a crash, a sanitizer report) fails the test.
Outcome ReadDamaged(const std::vector<uint8_t>& bytes) {
  try {
    auto root = support::nrbf::Reader::Read(bytes);
    try {
      support::nrbf::Writer::Write(*root);
    } catch (const NrbfError&) {
      // Some readable values do not fit their declared types; writing them is refused.
    }
    assets::tables::ToAssetBundleConfig(*root);
    assets::tables::ToABMD5(*root);
    return Outcome::Read;
  } catch (const NrbfError&) {
    return Outcome::Rejected;
  }
}

struct Damage {
  std::string fixture;
  std::size_t stride = 1;  // every byte, or every n-th of a large file
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.fixture; }

class Mutation : public testing::TestWithParam<Damage> {};

// Every stream ends with its message end, so every truncation must be rejected.
TEST_P(Mutation, EveryTruncationIsRejected) {
  std::vector<uint8_t> golden = vostre::test::ReadNrbfFixture(GetParam().fixture + ".bytes");
  for (std::size_t length = 0; length < golden.size(); length += GetParam().stride) {
    std::vector<uint8_t> cut(golden.begin(), golden.begin() + static_cast<std::ptrdiff_t>(length));
    ASSERT_EQ(ReadDamaged(cut), Outcome::Rejected) << "cut to " << length << " bytes";
  }
}

// Damage inside texts and numbers reads as other values; any other damage must be rejected.
TEST_P(Mutation, EveryFlippedByteReadsOrIsRejected) {
  std::vector<uint8_t> golden = vostre::test::ReadNrbfFixture(GetParam().fixture + ".bytes");
  for (std::size_t i = 0; i < golden.size(); i += GetParam().stride) {
    for (uint8_t mask : {uint8_t{0xFF}, uint8_t{0x01}, uint8_t{0x80}}) {
      std::vector<uint8_t> damaged = golden;
      damaged[i] ^= mask;
      ReadDamaged(damaged);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Goldens, Mutation,
                         testing::Values(Damage{"catalogue-basic"}, Damage{"catalogue-empty"},
                                         Damage{"catalogue-nolist"}, Damage{"md5-basic"}, Damage{"md5-empty"},
                                         Damage{"catalogue-large", 1999}),
                         [](const auto& info) {
                           std::string name = info.param.fixture;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
