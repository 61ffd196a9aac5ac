/*
 * Runs the pools over engine objects, which are held through Ref handles instead of shared
 * pointers. A handle can outlive its target: it then tests false but keeps its identity, and a
 * pool that holds it still hands it out.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/MyDebuger.h"
#include "framework/pool/SimpleObjPool.h"
#include "framework/pool/SimpleObjectPool.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using BrimelFrame::SimpleObjectPool;
using BrimelFrame::SimpleObjPool;
using engine::Ref;
using engine::SceneObject;

class Item : public engine::Behaviour {};

class PooledEngineObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override { MyDebuger::InitLogger(); }
  vostre::test::TestWorld world;
};

TEST_F(PooledEngineObjectsTest, ComponentsArePooledByHandle) {
  int made = 0;
  SimpleObjectPool<Item> pool(
      [&made] { return SceneObject::Create("Item" + std::to_string(++made))->AddComponent<Item>(); });
  Ref<Item> first = pool.Allocate();
  Ref<Item> second = pool.Allocate();
  ASSERT_TRUE(first);
  EXPECT_NE(first, second);
  EXPECT_TRUE(pool.Recycle(first));
  EXPECT_FALSE(pool.Recycle(first));
  EXPECT_EQ(pool.UsingCount(), 1);
  EXPECT_EQ(pool.Allocate(), first);
  EXPECT_EQ(made, 2);
}

TEST_F(PooledEngineObjectsTest, ADestroyedObjectStaysPooledAndReadsAsAbsent) {
  SimpleObjPool<engine::Transform> pool(2, nullptr, [] { return SceneObject::Create("Row")->transform(); });
  Ref<engine::Transform> row = pool.Get();
  ASSERT_TRUE(row);
  pool.Recycle(row);
  // The handle already lies in the pool when its target is destroyed, so the next Get returns the
  // same handle and the caller has to test it before use.
  engine::Object::DestroyImmediate(row->sceneObject());
  Ref<engine::Transform> again = pool.Get();
  EXPECT_FALSE(again);
  EXPECT_EQ(again.Identity(), row.Identity());
  EXPECT_EQ(pool.ToString(), "SimpleObjPool: item=[Transform], inUse=[1], restInPool=[0/2] ");
}

TEST_F(PooledEngineObjectsTest, WithoutAConstructorAnEngineObjectPoolHandsOutAnEmptyHandle) {
  SimpleObjPool<Item> pool;
  // With no factory, the pool does not create a component; it returns a handle without a target
  // and still counts it as in use.
  EXPECT_FALSE(pool.Get().HasTarget());
  EXPECT_EQ(pool.ToString(), "SimpleObjPool: item=[Item], inUse=[1], restInPool=[0/5] ");
}

}  // namespace
