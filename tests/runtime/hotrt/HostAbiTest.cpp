/*
 * Checks that the library's host ABI id equals the constant compiled into its users and consists
 * of 64 lowercase hex digits.
 */
#include <gtest/gtest.h>

#include "runtime/hotrt/HostAbi.h"
#include "runtime/hotrt/HostAbiId.h"

namespace runtime::hotrt {
namespace {

TEST(HostAbiTest, TheLibraryAndItsUsersShareOneSha256Id) {
  EXPECT_EQ(HostAbi::Id(), kHostAbiId);
  ASSERT_EQ(HostAbi::Id().size(), 64u);
  EXPECT_EQ(HostAbi::Id().find_first_not_of("0123456789abcdef"), std::string_view::npos);
}

}  // namespace
}  // namespace runtime::hotrt
