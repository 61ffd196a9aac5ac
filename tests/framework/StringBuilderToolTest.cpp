/*
 * Exercises a string builder that joins text pieces, and the static pool that lends such builders
 * out. A recycled builder keeps the text it last held until new texts are set. The expected count
 * of five assumes that nothing earlier in the process has drawn from the pool.
 */
#include "framework/tool/StringBuilderTool.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

using BrimelFrame::Tool::MyStringBuilder;
using BrimelFrame::Tool::StringBuilderTool;

TEST(MyStringBuilderTest, SetStrsReplacesTheContentAndSkipsNulls) {
  MyStringBuilder builder;
  const char* none = nullptr;
  builder.SetStrs("a", none, std::string("b"));
  EXPECT_EQ(builder.ToString(), "ab");
  builder.SetStrs("c");
  EXPECT_EQ(builder.ToString(), "c");
  // An empty optional and a bare nullptr are skipped like the null pointer above.
  builder.SetStrs(std::optional<std::string_view>{}, std::string_view("Assets/"), nullptr, "x.png");
  EXPECT_EQ(builder.ToString(), "Assets/x.png");
  builder.SetStrsList({"p", std::nullopt, "q"});
  EXPECT_EQ(builder.ToString(), "pq");
  builder.SetStrs();
  EXPECT_EQ(builder.ToString(), "");
}

TEST(StringBuilderToolTest, FiveBuildersComeFromThePoolThenNewOnes) {
  EXPECT_EQ(StringBuilderTool::builderPool().PooledCount(), 5u);
  std::set<MyStringBuilder*> seen;
  // The handles are dropped at once, yet the pool is empty afterwards: letting go of a builder
  // does not return it, Recycle does.
  for (int i = 0; i < 5; ++i) seen.insert(StringBuilderTool::GetStringBuilder().get());
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(StringBuilderTool::builderPool().PooledCount(), 0u);
  auto sixth = StringBuilderTool::GetStringBuilder("new");
  ASSERT_NE(sixth, nullptr);
  EXPECT_EQ(sixth->ToString(), "new");
  StringBuilderTool::Update();  // nothing is ever listed
  EXPECT_EQ(StringBuilderTool::builderPool().PooledCount(), 0u);
}

TEST(StringBuilderToolTest, NoTextsLeavesTheContentAlone) {
  auto builder = StringBuilderTool::GetStringBuilder("x");
  StringBuilderTool::builderPool().Recycle(builder);
  // Asking without texts does not reset the builder, so the old x is still there. Calling
  // SetStrs() with no arguments, by contrast, clears the content.
  auto again = StringBuilderTool::GetStringBuilder();
  EXPECT_EQ(again, builder);
  EXPECT_EQ(again->ToString(), "x");
  EXPECT_EQ(StringBuilderTool::GetStringBuilder("Assets/AudioClips/", "hit")->ToString(), "Assets/AudioClips/hit");
}

}  // namespace
