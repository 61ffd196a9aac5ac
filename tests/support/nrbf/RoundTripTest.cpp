#include <gtest/gtest.h>

#include "support/nrbf/Reader.h"
#include "support/nrbf/Value.h"
#include "support/nrbf/Writer.h"
#include "tests/support/nrbf/GoldenFiles.h"

namespace {

using support::nrbf::Reader;
using support::nrbf::Writer;

class GoldenRoundTrip : public testing::TestWithParam<std::string> {};

// The values read from a platform stream write back byte for byte: same records, same order, same
// ids, same references for shared strings and same null runs.
TEST_P(GoldenRoundTrip, WritesTheReadValuesBackByteForByte) {
  std::vector<uint8_t> golden = vostre::test::ReadNrbfFixture(GetParam() + ".bytes");
  auto root = Reader::Read(golden);
  std::vector<uint8_t> written = Writer::Write(*root);
  ASSERT_EQ(written.size(), golden.size());
  for (std::size_t i = 0; i < golden.size(); ++i) {
    ASSERT_EQ(written[i], golden[i]) << "first difference at offset " << i;
  }
  EXPECT_TRUE(support::nrbf::SameContent(*Reader::Read(written), *root));
}

INSTANTIATE_TEST_SUITE_P(Streams, GoldenRoundTrip,
                         testing::Values("catalogue-basic", "catalogue-empty", "catalogue-large", "catalogue-nolist",
                                         "md5-basic", "md5-empty"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
