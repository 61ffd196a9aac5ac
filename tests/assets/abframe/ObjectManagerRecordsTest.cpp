/*
 * Checks the instance pool's record keeping without bundles or loads. Record pools are shared per
 * record type, a reset record carries nothing over into its next use, and unknown keys or objects
 * change nothing in the manager. Tests that create scene objects set up a world first, since the
 * objects need one to live in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/abframe/ObjectManager.h"
#include "assets/abframe/ResourceObj.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Box.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using BrimelFrame::ABFrame::ObjectManager;
using BrimelFrame::ABFrame::ResourceObj;

struct SomeRecord {
  int32_t value = 0;
};

TEST(ObjectManagerRecordsTest, TheFirstRequestForARecordPoolFixesItsLimit) {
  auto first = ObjectManager::Instance()->GetOrCreateClassPool<SomeRecord>(500);
  auto second = ObjectManager::Instance()->GetOrCreateClassPool<SomeRecord>(10);
  EXPECT_EQ(first, second);
  // The second request's 10 is ignored: the limit stays 500, and all 500 records are already there
  // before one is taken.
  EXPECT_EQ(second->MaxCount(), 500);
  EXPECT_EQ(second->PooledCount(), 500u);
  // The framework's registry hands out the same pool, so the lists below the store share it.
  EXPECT_EQ(BrimelFrame::ABFrame::ClassPoolRegistry::GetOrCreateClassPool<SomeRecord>(1), first);
}

TEST(ObjectManagerRecordsTest, ResetClearsEveryFieldToItsStart) {
  vostre::test::TestWorld world;
  ResourceObj record;
  // The fields set here, ResItem not among them, get values other than their starting ones, so a
  // field that Reset missed would show below.
  record.MCrc = 7;
  record.Guid = 3;
  record.CloneObj = engine::SceneObject::Create("Clone");
  record.DestroyWhenClear = false;
  record.SetSceneParent = true;
  record.Recycled = true;
  record.m_FinishCallback = [](const std::string&, const engine::Ref<engine::Object>&, const support::lang::Box&,
                               const support::lang::Box&, const support::lang::Box&) {};
  record.Param1 = 1;
  record.Param2 = std::string("two");
  record.Param3 = 3.0;
  record.Reset();
  EXPECT_EQ(record.MCrc, 0u);
  EXPECT_EQ(record.Guid, 0);
  EXPECT_EQ(record.ResItem, nullptr);
  EXPECT_FALSE(record.CloneObj.HasTarget());
  EXPECT_TRUE(record.DestroyWhenClear);
  EXPECT_FALSE(record.SetSceneParent);
  EXPECT_FALSE(record.Recycled);
  EXPECT_TRUE(record.m_FinishCallback == nullptr);
  EXPECT_FALSE(record.Param1.has_value() || record.Param2.has_value() || record.Param3.has_value());
}

TEST(ObjectManagerRecordsTest, AKeyWithoutAListAndAForeignObjectAreLeftAlone) {
  vostre::test::TestWorld world;
  ObjectManager* manager = ObjectManager::Instance();
  // No list is filed under this key, and the call must not leave an empty one behind either.
  manager->ClearPoolObject(12345);
  EXPECT_TRUE(manager->ObjectPoolDic().empty());
  auto foreign = engine::SceneObject::Create("Foreign");
  EXPECT_FALSE(manager->IsObjectManangerCreate(foreign));
  // An empty reference is answered with false, the same as an object made elsewhere.
  EXPECT_FALSE(manager->IsObjectManangerCreate({}));
}

}  // namespace
