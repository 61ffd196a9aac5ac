/*
 * Checks that TypeName gives a type's short name, without namespace, enclosing class, const or
 * reference, and the managed names for built-in types.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/lang/TypeName.h"

namespace BrimelFrame {
class UIManager {};
template <class T>
class Pool {};
struct Outer {
  struct Inner {};
};
}  // namespace BrimelFrame

namespace {
struct Hidden {};
}  // namespace

namespace support::lang {
namespace {

// This stops the build if the name is no longer a constant expression.
static_assert(TypeName<BrimelFrame::UIManager>() == "UIManager", "computed at compile time");

TEST(TypeName, SimpleNames) {
  EXPECT_EQ(TypeName<BrimelFrame::UIManager>(), "UIManager");
  EXPECT_EQ(TypeName<const BrimelFrame::UIManager&>(), "UIManager");
  EXPECT_EQ(TypeName<BrimelFrame::Outer::Inner>(), "Inner");
  EXPECT_EQ(TypeName<Hidden>(), "Hidden");
  // The number counts the template's arguments, whose own names are left out.
  EXPECT_EQ(TypeName<BrimelFrame::Pool<BrimelFrame::Outer::Inner>>(), "Pool`1");
  EXPECT_EQ((TypeName<std::map<int, BrimelFrame::Pool<int>>>()), "map`2");  // defaulted arguments are not spelled
  EXPECT_EQ(TypeName<int>(), "Int32");
  EXPECT_EQ(TypeName<float>(), "Single");
  EXPECT_EQ(TypeName<std::string>(), "String");
}

}  // namespace
}  // namespace support::lang
