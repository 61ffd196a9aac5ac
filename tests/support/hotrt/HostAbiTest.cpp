/*
 * Checks that HostAbi::Id() equals kHostAbiId and is 64 lowercase hex digits, the length of a
 * SHA-256 in hex.
 */
#include <gtest/gtest.h>

#include "support/hotrt/HostAbi.h"
#include "support/hotrt/HostAbiId.h"

namespace support::hotrt {
namespace {

TEST(HostAbiTest, TheLibraryAndItsUsersShareOneSha256Id) {
  EXPECT_EQ(HostAbi::Id(), kHostAbiId);
  ASSERT_EQ(HostAbi::Id().size(), 64u);
  EXPECT_EQ(HostAbi::Id().find_first_not_of("0123456789abcdef"), std::string_view::npos);
}

}  // namespace
}  // namespace support::hotrt
