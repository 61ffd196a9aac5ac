/*
 * Checks that seeded generators repeat, that ranges keep their bounds, and that the shared
 * instance can be swapped for a scripted one. The last test queues answers, installs the script,
 * draws through Random::Shared() and then reads the recorded calls. Its final step removes the
 * script, because the shared instance outlives the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>

#include "support/lang/Exceptions.h"
#include "support/lang/Random.h"
#include "support/lang/ScriptedRandom.h"

namespace support::lang {
namespace {

TEST(Random, SeededSequencesRepeat) {
  Random a(42);
  Random b(42);
  Random c(43);
  bool differs = false;
  for (int i = 0; i < 20; ++i) {
    const int drawn = a.Range(0, 1000);
    EXPECT_EQ(drawn, b.Range(0, 1000));
    differs = differs || drawn != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Random, RangesAndTheirEnds) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int n = random.Range(-2, 3);
    ASSERT_GE(n, -2);
    ASSERT_LT(n, 3);
    seen.insert(n);
    // With the ends swapped it is still the second argument that is excluded, here -2.
    const int reversed = random.Range(3, -2);
    ASSERT_GT(reversed, -2);
    ASSERT_LE(reversed, 3);
    const float f = random.Range(1.5F, 2.5F);
    ASSERT_GE(f, 1.5F);
    ASSERT_LE(f, 2.5F);
    const CirclePoint p = random.InsideUnitCircle();
    ASSERT_LE(std::hypot(p.x, p.y), 1.0F + 1e-6F);
  }
  EXPECT_EQ(seen.size(), 5U);
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_LT(Random(1).Range(INT32_MIN, INT32_MAX), INT32_MAX);  // the widest span does not overflow
}

TEST(Random, SharedInstanceIsReplaceable) {
  auto scripted = std::make_shared<ScriptedRandom>();
  scripted->PushInt(2).PushFloat(0.25F).PushFloat(1.0F).PushPoint({0.5F, -0.5F});
  const std::shared_ptr<Random> previous = Random::SetShared(scripted);
  ASSERT_NE(previous, nullptr);

  EXPECT_EQ(Random::Shared().Range(0, 5), 2);
  // A scripted answer comes back as queued, not scaled to the range.
  EXPECT_EQ(Random::Shared().Range(0.0F, 10.0F), 0.25F);
  EXPECT_EQ(Random::Shared().Value(), 1.0F);
  EXPECT_EQ(Random::Shared().InsideUnitCircle().y, -0.5F);
  EXPECT_THROW(Random::Shared().Range(0, 5), InvalidOperationError);

  // Four answered draws plus the one that raised: a call is recorded even when no answer is left
  // for it.
  ASSERT_EQ(scripted->Calls().size(), 5U);
  EXPECT_EQ(scripted->Calls()[0].kind, RandomCall::Kind::IntRange);
  EXPECT_EQ(scripted->Calls()[0].intMax, 5);
  EXPECT_EQ(scripted->Calls()[1].max, 10.0F);

  Random::SetShared(nullptr);
  EXPECT_NE(&Random::Shared(), scripted.get());
}

}  // namespace
}  // namespace support::lang
