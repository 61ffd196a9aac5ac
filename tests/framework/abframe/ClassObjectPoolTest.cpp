/*
 * Exercises a pool of shared pointers and the registry that keeps one such pool for a type. A
 * positive limit fills the pool at once and caps what it keeps, while zero starts it empty and
 * uncapped. Spwan lowers the stock and raises the outstanding count, and Recycle does the reverse,
 * so the tests compare both numbers after each round.
 */
#include "framework/abframe/ClassObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/abframe/ClassPoolRegistry.h"

namespace {

using BrimelFrame::ABFrame::ClassObjectPool;
using BrimelFrame::ABFrame::ClassPoolRegistry;

struct Record {
  int value = 0;
};

TEST(ClassObjectPoolTest, LimitThreeMakesThreeAndKeepsThree) {
  ClassObjectPool<Record> pool(3);
  EXPECT_EQ(pool.PooledCount(), 3u);

  std::vector<std::shared_ptr<Record>> out;
  // Spwan(true) makes an object when the stock is empty: three come from the pool and the fourth
  // is new, so four are outstanding.
  for (int i = 0; i < 4; ++i) out.push_back(pool.Spwan(true));
  EXPECT_EQ(pool.PooledCount(), 0u);
  EXPECT_EQ(pool.NoReceiveCount(), 4);
  for (const auto& record : out) EXPECT_NE(record, nullptr);

  // This record never came from Spwan, yet its return is counted: 4 - 5 = -1.
  out.push_back(std::make_shared<Record>());
  std::vector<bool> kept;
  for (auto& record : out) kept.push_back(pool.Recycle(record));
  EXPECT_EQ(kept, (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(pool.PooledCount(), 3u);
  EXPECT_EQ(pool.NoReceiveCount(), -1);  // the dropped ones still count back
}

TEST(ClassObjectPoolTest, NoLimitStartsEmptyAndKeepsEverything) {
  ClassObjectPool<Record> pool(0);
  EXPECT_EQ(pool.PooledCount(), 0u);
  EXPECT_EQ(pool.Spwan(false), nullptr);
  EXPECT_EQ(pool.NoReceiveCount(), 0);  // a refusal is not counted

  for (int i = 0; i < 10; ++i) EXPECT_TRUE(pool.Recycle(std::make_shared<Record>()));
  EXPECT_EQ(pool.PooledCount(), 10u);
  EXPECT_FALSE(pool.Recycle(nullptr));
  EXPECT_EQ(pool.NoReceiveCount(), -10);
}

TEST(ClassObjectPoolTest, LastRecycledComesOutFirst) {
  ClassObjectPool<Record> pool(0);
  auto a = std::make_shared<Record>();
  auto b = std::make_shared<Record>();
  pool.Recycle(a);
  pool.Recycle(b);
  EXPECT_EQ(pool.Spwan(false), b);
  EXPECT_EQ(pool.Spwan(false), a);
  EXPECT_EQ(pool.Spwan(false), nullptr);
}

TEST(ClassPoolRegistryTest, OnePoolPerTypeWithTheFirstLimit) {
  auto first = ClassPoolRegistry::GetOrCreateClassPool<Record>(500);
  auto second = ClassPoolRegistry::GetOrCreateClassPool<Record>(10);
  EXPECT_EQ(first, second);
  // The limit of the second call is ignored, since the pool already exists with 500.
  EXPECT_EQ(second->MaxCount(), 500);
  EXPECT_EQ(second->PooledCount(), 500u);

  struct Other {};
  auto other = ClassPoolRegistry::GetOrCreateClassPool<Other>(2);
  EXPECT_EQ(other->MaxCount(), 2);
}

}  // namespace
