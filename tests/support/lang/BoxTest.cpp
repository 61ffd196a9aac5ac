/*
 * Checks how values go into a Box and come out again: texts are copied, the forms of null all
 * count as empty, and reading demands the exact stored type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "support/lang/Box.h"

namespace support::lang {
namespace {

TEST(Box, TextsAreOwnedAndNullsAreEmpty) {
  std::string source = "abc";
  const Box fromView = ToBox(std::string_view(source));
  // The box was made from a view of this string, so it must hold its own copy to still read "abc".
  source = "changed";
  ASSERT_NE(BoxCast<std::string>(fromView), nullptr);
  EXPECT_EQ(*BoxCast<std::string>(fromView), "abc");
  EXPECT_EQ(Unbox<std::string>(ToBox("literal")), "literal");

  const char* nullText = nullptr;
  EXPECT_TRUE(IsNull(ToBox(nullText)));
  EXPECT_TRUE(IsNull(ToBox(nullptr)));
  EXPECT_TRUE(IsNull(Box()));
  EXPECT_TRUE(IsNull(Box(nullptr)));
  // Zero is a value, not a null.
  EXPECT_FALSE(IsNull(ToBox(0)));
}

TEST(Box, UnboxingIsExact) {
  const Box boxed = ToBox(5);
  EXPECT_EQ(Unbox<int>(boxed), 5);
  // No widening: a boxed int is not readable as a 64-bit integer.
  EXPECT_EQ(Unbox<std::int64_t>(boxed), std::nullopt);
  EXPECT_EQ(BoxCast<float>(boxed), nullptr);
  EXPECT_EQ(UnboxOr<float>(boxed, 1.5F), 1.5F);
  EXPECT_EQ(UnboxOr<int>(Box(), -1), -1);

  const BoxList list = MakeBoxList(1, "two", 3.0F, nullptr);
  ASSERT_EQ(list.size(), 4U);
  EXPECT_EQ(Unbox<std::string>(list[1]), "two");
  EXPECT_EQ(Unbox<float>(list[2]), 3.0F);
  EXPECT_TRUE(IsNull(list[3]));
}

}  // namespace
}  // namespace support::lang
