/*
 * Takes instances of templates through whole life cycles: a request lends a counted instance, a
 * release pools or destroys it, and a later request takes the pooled one back. The cached asset's
 * count covers instances on loan while pooled ones hold no reference, so the checks often pair the
 * count with the pool's size. Destruction completes with a frame, which is why tests step the
 * world before asking whether an instance is gone. Callback requests are answered at once from the
 * pool or later by the loading routine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/abframe/AutoReleaseOnDestroy.h"
#include "assets/abframe/ObjectManager.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "framework/ComponentSimplify.h"
#include "framework/ReleaseHook.h"
#include "tests/assets/abframe/ObjectManagerFixture.h"

namespace {

using engine::LogChannel;
using engine::Ref;
using engine::SceneObject;

constexpr const char* kHit = "Assets/Prefabs/Effect/HitPar.prefab";
// Loads well as an asset and fails at instantiation, so the failure comes after a reference has
// been taken.
constexpr const char* kBroken = "Assets/Prefabs/Effect/Broken.prefab";
constexpr const char* kWidget = "Assets/Prefabs/UI/Widget.prefab";
constexpr const char* kAuto = "Assets/Prefabs/Effect/AutoRelease.prefab";

// Throws while the instance is being made. The pool copies the exception's text into its error
// log, where the tests look for "wake failed".
class FailingWake : public engine::Behaviour {
 protected:
  void Awake() override { throw std::runtime_error("wake failed"); }
};

// Adds no behaviour to the component base, so what Recycle does in the tests comes wholly from the
// base.
class Widget : public BrimelFrame::ComponentSimplify {
 protected:
  void OnBeforeDestroy() override {}
};

// The names must equal the "type" strings in the templates below, or the templates could not find
// their components.
const engine::RecordRegistration<FailingWake> failingRegistration("Test.FailingWake", [](auto&) {});
const engine::RecordRegistration<Widget> widgetRegistration("Test.Widget", [](auto&) {});

class ObjectManagerTest : public vostre::test::ObjectManagerFixture {
 protected:
  // Called by the base SetUp before the bundle is written; a template added later would not be in
  // it. The base call keeps kHit available.
  void AddTemplates() override {
    ObjectManagerFixture::AddTemplates();
    Template(kBroken, R"({"components": [{"type": "Test.FailingWake"}]})");
    Template(kWidget, R"({"components": [{"type": "Test.Widget"}]})");
    Template(kAuto, R"({"components": [{"type": "BrimelFrame.ABFrame.AutoReleaseOnDestroy",
                                        "fields": {"mReleaseAssets": true}}]})");
  }
};

TEST_F(ObjectManagerTest, InitMakesTheHiddenParentsOnceAndTheyOutliveSceneLoads) {
  Ref<SceneObject> parent = SceneObject::Find("AssetsParent");
  ASSERT_TRUE(parent);
  EXPECT_EQ(Pool().mRecycleTs()->parent(), parent->transform());
  EXPECT_EQ(Pool().mSceneTs()->parent(), parent->transform());
  EXPECT_EQ(Pool().mRecycleTs()->GetName(), "RecycleTs");
  // The recycle parent is inactive, so whatever is put under it is hidden without a change to its
  // own active flag. The scene parent is active and hides nothing.
  EXPECT_FALSE(Pool().mRecycleTs()->sceneObject()->activeSelf());
  EXPECT_TRUE(Pool().mSceneTs()->sceneObject()->activeInHierarchy());
  EXPECT_EQ(SceneObject::Find("AssetsParent/SceneTs"), Pool().mSceneTs()->sceneObject());

  // SetUp has already called Init once. The second call logs its line again, which makes 2, and
  // adds the single warning.
  Pool().Init();
  EXPECT_EQ(Count(LogChannel::Info, "ObjectManager Init"), 2);
  EXPECT_EQ(Count(LogChannel::Warning, " ObjectManager has Init"), 1);

  engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
  // A scene load destroys the objects that belong to the old scene, so living parents here show
  // that they are kept across loads.
  engine::SceneManager::LoadScene("Next");
  EXPECT_TRUE(Pool().mRecycleTs());
  EXPECT_TRUE(Pool().mSceneTs());
}

TEST_F(ObjectManagerTest, APoolOfTwoKeepsTwoInstancesAndDestroysTheThird) {
  std::vector<Ref<SceneObject>> made = {Make(kHit), Make(kHit), Make(kHit)};
  EXPECT_EQ(Refs(kHit), 3);
  for (const auto& instance : made) {
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->transform()->parent(), Pool().mSceneTs());
    EXPECT_TRUE(Pool().IsObjectManangerCreate(instance));
    // With a limit of 2, the first release finds 0 instances pooled and the second finds 1, so
    // both are kept. The third finds the pool full and is destroyed.
    EXPECT_TRUE(Pool().ReleaseObject(instance, 2));
  }
  world.Step();
  // The third release gave its reference back too, though its instance was destroyed: 3 - 3 = 0.
  EXPECT_EQ(Refs(kHit), 0);
  EXPECT_EQ(Pooled(kHit), 2u);
  EXPECT_TRUE(made[0] && made[1]);
  EXPECT_EQ(made[0]->transform()->parent(), Pool().mRecycleTs());
  EXPECT_FALSE(made[0]->activeInHierarchy());
  EXPECT_FALSE(made[2]);
  EXPECT_TRUE(Pool().IsObjectManangerCreate(made[1]));
  // The pool forgets a destroyed instance but still knows the pooled ones.
  EXPECT_FALSE(Pool().IsObjectManangerCreate(made[2]));
}

TEST_F(ObjectManagerTest, AReleaseAtZeroWithDestroyCacheDropsTheAssetAndItsPooledInstances) {
  Ref<SceneObject> pooled = Make(kHit);
  // The last argument, bclear, is false here: a clear of the pool has to spare this instance.
  Ref<SceneObject> kept = Make(kHit, true, false);
  Ref<SceneObject> live = Make(kHit);
  ASSERT_TRUE(Pool().ReleaseObject(pooled));
  ASSERT_TRUE(Pool().ReleaseObject(kept));
  // Three instances less two releases leave one reference, so the release of the live one is the
  // one that reaches zero.
  EXPECT_EQ(Refs(kHit), 1);

  // A limit of 0 leaves no room in the pool, and the true lets the asset be dropped once its count
  // is 0. Dropping the asset also clears the instances pooled under its key.
  EXPECT_TRUE(Pool().ReleaseObject(live, 0, true));
  world.Step();
  EXPECT_EQ(Refs(kHit), -1);  // dropped
  EXPECT_FALSE(live);
  EXPECT_FALSE(pooled);
  EXPECT_TRUE(kept);  // its template said it may not be cleared
  EXPECT_EQ(Pooled(kHit), 1u);
  // The template was the one asset in use from the bundle. With hard release on, as SetUp leaves
  // it, the bundle goes as well.
  EXPECT_EQ(Manager().GetAssetBundle(kBundle), nullptr);
}

TEST_F(ObjectManagerTest, AReleasedInstanceComesBackAsItWasPooled) {
  Ref<SceneObject> first = Make(kHit);
  // Moved away from its start so that a reset of the transform on release or reuse would show.
  first->transform()->SetLocalPosition({1, 2, 3});
  ASSERT_TRUE(Pool().ReleaseObject(first));
  EXPECT_EQ(Refs(kHit), 0);

  Ref<SceneObject> again = Make(kHit, false);
  EXPECT_EQ(again, first);
  EXPECT_EQ(Refs(kHit), 1);
  EXPECT_EQ(again->transform()->parent(), Pool().mRecycleTs());  // only isSceneObj moves it
  EXPECT_FALSE(again->activeInHierarchy());
  // The last false asks for no move to the recycle parent, so the instance is hidden through its
  // own active flag instead.
  EXPECT_TRUE(Pool().ReleaseObject(again, -1, false, false));
  EXPECT_FALSE(again->activeSelf());  // deactivated where it was

  Ref<SceneObject> third = Make(kHit, true);
  EXPECT_EQ(third, first);
  EXPECT_EQ(third->transform()->parent(), Pool().mSceneTs());
  // The position outlives two rounds through the pool: reuse does not restore the template's
  // values.
  EXPECT_EQ(third->transform()->localPosition(), engine::Vector3(1, 2, 3));
  // Reactivating the root must not switch on a child that the template left inactive.
  EXPECT_EQ(third->transform()->Find("Spark")->sceneObject()->activeSelf(), false);
  EXPECT_EQ(Refs(kHit), 1);
}

TEST_F(ObjectManagerTest, ReleasesThatCannotBeTakenAreRefusedWithTheirErrors) {
  Ref<SceneObject> instance = Make(kHit);
  ASSERT_TRUE(Pool().ReleaseObject(instance));
  // The instance gave its reference back with the first release. Taking a second one would push
  // the count below zero.
  EXPECT_FALSE(Pool().ReleaseObject(instance));
  EXPECT_TRUE(Errored("该对象已经放回对象池了 检查自己是否清空引用! HitPar(Clone)"));

  Ref<SceneObject> foreign = SceneObject::Create("Stray");
  EXPECT_FALSE(Pool().ReleaseObject(foreign));
  EXPECT_TRUE(Errored("Stray对象不是ObjectManager 创建的 或者对象已经被清除"));
  // Destroyed at once, so the reference is already dead at the next line without a frame in
  // between. It is refused just like an empty one.
  engine::Object::DestroyImmediate(foreign);
  EXPECT_FALSE(Pool().ReleaseObject(foreign));
  EXPECT_FALSE(Pool().ReleaseObject({}));
  EXPECT_EQ(Refs(kHit), 0);  // the refused release counted nothing
}

TEST_F(ObjectManagerTest, AMissingTemplateGivesNullAndReturnsItsRecord) {
  // The free records before the attempt; the same number afterwards shows that the record taken
  // for it went back. The 1 matters only when no such pool exists yet.
  const std::size_t free = Pool().GetOrCreateClassPool<BrimelFrame::ABFrame::ResourceObj>(1)->PooledCount();
  EXPECT_FALSE(Make("Assets/Prefabs/Effect/Missing.prefab"));
  EXPECT_TRUE(Errored("Instantiate Object haserror object Assets/Prefabs/Effect/Missing.prefab fail please check "
                      "file exist"));
  EXPECT_EQ(Pool().GetOrCreateClassPool<BrimelFrame::ABFrame::ResourceObj>(1)->PooledCount(), free);

  Ref<BrimelFrame::ComponentSimplify> none = Run(Pool().GetCompentByInstanceObject<BrimelFrame::ComponentSimplify>(
      std::string("Assets/Prefabs/Effect/Missing.prefab")));
  EXPECT_FALSE(none);
  EXPECT_TRUE(Errored("not found object Assets/Prefabs/Effect/Missing.prefab"));
  // The parts are joined into one path: "Assets/Prefabs/" and "UI/Widget.prefab" give kWidget.
  Ref<Widget> widget = Run(Pool().GetCompentByInstanceObject<Widget>({"Assets/Prefabs/", "UI/Widget.prefab"}));
  EXPECT_TRUE(widget);
  EXPECT_TRUE(Run(Pool().InstantiateObject({"Assets/Prefabs/Effect/", "HitPar", ".prefab"})));
}

TEST_F(ObjectManagerTest, AFailedInstantiationGivesBackItsReferenceAndItsRecord) {
  const std::size_t free = Pool().GetOrCreateClassPool<BrimelFrame::ABFrame::ResourceObj>(1)->PooledCount();
  EXPECT_FALSE(Make(kBroken));
  // Two errors are expected: this one carries the exception's text, and the next reports that the
  // request as a whole gave nothing.
  EXPECT_TRUE(Errored("InstantiateObject haserror object " + std::string(kBroken) + " error wake failed"));
  EXPECT_TRUE(Errored("Instantiate Object haserror object " + std::string(kBroken) + " fail please check file exist"));
  // It is 0 and not -1: the template itself loaded and stays cached, and just the reference of the
  // failed instance was returned.
  EXPECT_EQ(Refs(kBroken), 0);
  EXPECT_EQ(Cache().NoRefResourceList().Size(), 1);  // parked, as a plain release would
  EXPECT_EQ(Pool().GetOrCreateClassPool<BrimelFrame::ABFrame::ResourceObj>(1)->PooledCount(), free);
  // No entry may stay behind under the id of an instance that nobody received.
  EXPECT_TRUE(Pool().RescourceObjDic().empty());
}

TEST_F(ObjectManagerTest, APooledInstanceThatDiedElsewhereIsSkippedForAFreshOne) {
  // With isSceneObj false the instance belongs to the loaded scene and dies with it. The other one
  // sits under a parent that outlives the load.
  Ref<SceneObject> dead = Make(kHit, false);  // at the scene root, as battle widgets are
  Ref<SceneObject> alive = Make(kHit);
  // Under the recycle parent it would survive the scene load; the last false leaves it where it
  // is, so the pool ends up holding a dead instance.
  ASSERT_TRUE(Pool().ReleaseObject(dead, -1, false, false));  // stays in the scene, inactive
  ASSERT_TRUE(Pool().ReleaseObject(alive));
  engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("Next");
  ASSERT_FALSE(dead);

  EXPECT_EQ(Make(kHit), alive);  // the dead record is passed over
  Ref<SceneObject> fresh = Make(kHit);
  EXPECT_TRUE(fresh);
  EXPECT_NE(fresh, alive);
  // The two references belong to alive and fresh. The dead one gave its own back when it was
  // released, so skipping it changes no count.
  EXPECT_EQ(Refs(kHit), 2);
  EXPECT_EQ(Pooled(kHit), 0u);
  EXPECT_EQ(Pool().RescourceObjDic().size(), 2u);
  // A reference to a destroyed object still answers with its id, which lets the test look for a
  // stale entry.
  EXPECT_FALSE(Pool().RescourceObjDic().contains(dead.GetInstanceID()));
}

TEST_F(ObjectManagerTest, ClearCacheDestroysOnlyPooledInstancesThatAllowIt) {
  Ref<SceneObject> cleared = Make(kHit);
  Ref<SceneObject> kept = Make(kHit, true, false);
  Ref<SceneObject> live = Make(kHit);
  Pool().ReleaseObject(cleared);
  Pool().ReleaseObject(kept);
  Pool().ClearCache();
  // Progress stands at 1 as soon as the call returns, so the whole pool has been gone through
  // without waiting for a frame.
  EXPECT_EQ(Pool().mClearProgress(), 1.0f);
  world.Step();
  EXPECT_FALSE(cleared);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(live);
  EXPECT_EQ(Pooled(kHit), 1u);
  EXPECT_EQ(Refs(kHit), 1);  // pooled instances held no reference
  EXPECT_FALSE(Pool().IsObjectManangerCreate(cleared));
}

TEST_F(ObjectManagerTest, PreloadingPoolsEachInstanceBeforeItsCallback) {
  std::vector<Ref<SceneObject>> loaded;
  bool over = false;
  Pool().PreLoadSceneObjectAsync(
      kHit, 3, false, true,
      [&](const Ref<SceneObject>& instance) {
        // Already under the recycle parent when the callback runs: a callback that wants to use
        // the instance has to request it from the pool.
        EXPECT_EQ(instance->transform()->parent(), Pool().mRecycleTs());
        loaded.push_back(instance);
      },
      [&] { over = true; });
  EXPECT_TRUE(vostre::test::StepUntil(world, [&] { return over; }));
  EXPECT_EQ(loaded.size(), 3u);
  // Three pooled instances show that each was newly made. Taking the one just pooled would have
  // left a single instance.
  EXPECT_EQ(Pooled(kHit), 3u);
  EXPECT_EQ(Refs(kHit), 0);
  Pool().ClearCache();  // made with clear false: they stay
  EXPECT_EQ(Pooled(kHit), 3u);
}

TEST_F(ObjectManagerTest, ACallbackInstantiationOfAPooledTemplateAnswersBeforeItReturns) {
  Ref<SceneObject> pooled = Make(kHit, false);
  // Read while the instance is on loan. The request below reuses the same record, so it must
  // return this number as its id.
  const int32_t guid = Pool().RescourceObjDic().at(pooled.GetInstanceID())->Guid;
  Pool().ReleaseObject(pooled);
  Ref<engine::Object> answered;
  const int64_t id = Pool().InstantiateObjectAsync(
      kHit,
      [&](const std::string& path, const Ref<engine::Object>& obj, const support::lang::Box& p1,
          const support::lang::Box&, const support::lang::Box&) {
        EXPECT_EQ(path, kHit);
        EXPECT_EQ(std::any_cast<int>(p1), 7);
        answered = obj;
      },
      BrimelFrame::ABFrame::LoadResPriority::Res_Heigh, true, 7);
  // No frame has passed since the request: the callback ran inside the call, and nothing is left
  // waiting under the id.
  EXPECT_EQ(answered, pooled);
  EXPECT_EQ(id, guid);
  EXPECT_FALSE(Pool().IsAsyncLoading(guid));
  EXPECT_EQ(pooled->transform()->parent(), Pool().mSceneTs());
  // An empty path gives 0 and starts nothing, so the null callback is not needed.
  EXPECT_EQ(Pool().InstantiateObjectAsync("", nullptr, BrimelFrame::ABFrame::LoadResPriority::Res_Heigh), 0);
}

TEST_F(ObjectManagerTest, ACallbackInstantiationOfAnUncachedTemplateCompletesOnTheLoadingRoutine) {
  Ref<engine::Object> answered;
  int32_t answers = 0;
  auto done = [&](const std::string&, const Ref<engine::Object>& obj, const support::lang::Box&,
                  const support::lang::Box&, const support::lang::Box&) {
    answered = obj;
    ++answers;
  };
  const auto id = static_cast<int32_t>(
      Pool().InstantiateObjectAsync(kHit, done, BrimelFrame::ABFrame::LoadResPriority::Res_Middle, true));
  // Nothing is cached or pooled, so the request waits under its id until the loading routine has
  // served it.
  EXPECT_TRUE(Pool().IsAsyncLoading(id));
  EXPECT_TRUE(vostre::test::StepUntil(world, [&] { return answers == 1; }));
  EXPECT_FALSE(Pool().IsAsyncLoading(id));
  Ref<SceneObject> instance = answered.Cast<SceneObject>();
  ASSERT_TRUE(instance);
  EXPECT_EQ(instance->transform()->parent(), Pool().mSceneTs());
  EXPECT_TRUE(Pool().IsObjectManangerCreate(instance));
  EXPECT_EQ(Refs(kHit), 1);
  EXPECT_TRUE(Pool().ReleaseObject(instance));

  // A cancel before the routine takes the load; an id that is not waiting only warns.
  const auto cancelled = static_cast<int32_t>(
      Pool().InstantiateObjectAsync(kWidget, done, BrimelFrame::ABFrame::LoadResPriority::Res_Slow));
  Pool().CancelAsyncLoad(cancelled);
  EXPECT_FALSE(Pool().IsAsyncLoading(cancelled));
  Pool().CancelAsyncLoad(cancelled);
  EXPECT_EQ(Count(LogChannel::Warning, "CancelAsyncLoad Fail  guid=" + std::to_string(cancelled)), 1);
  // Gives the routine frames in which it would load anything still queued. The count of -1 below
  // shows that the cancelled template was not cached at all.
  world.Step(5);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(Refs(kWidget), -1);
}

TEST_F(ObjectManagerTest, AFailedCallbackInstantiationAnswersNullAndGivesBackItsReferenceAndRecord) {
  const std::size_t free = Pool().GetOrCreateClassPool<BrimelFrame::ABFrame::ResourceObj>(1)->PooledCount();
  int32_t answers = 0;
  // Starts as a live object, so that an answer of null can be told from no answer.
  Ref<engine::Object> answered = SceneObject::Create("placeholder");
  Pool().InstantiateObjectAsync(
      kBroken,
      [&](const std::string&, const Ref<engine::Object>& obj, const support::lang::Box&, const support::lang::Box&,
          const support::lang::Box&) {
        answered = obj;
        ++answers;
      },
      BrimelFrame::ABFrame::LoadResPriority::Res_Heigh);
  EXPECT_TRUE(vostre::test::StepUntil(world, [&] { return answers == 1; }));
  EXPECT_FALSE(answered.HasTarget());
  EXPECT_TRUE(Errored("InstantiateObject haserror object " + std::string(kBroken) + " error wake failed"));
  EXPECT_EQ(Refs(kBroken), 0);
  // A failed request must leave the table of waiting ones too, or its id would count as loading
  // for good.
  EXPECT_TRUE(Pool().AsyncResObjs().empty());
  EXPECT_EQ(Pool().GetOrCreateClassPool<BrimelFrame::ABFrame::ResourceObj>(1)->PooledCount(), free);
}

TEST_F(ObjectManagerTest, TheComponentBaseHandsItsObjectToThePool) {
  // Recycle lives in the component base and reaches the pool through this hook, so the rest of the
  // test depends on it.
  EXPECT_TRUE(BrimelFrame::ReleaseHook::IsInstalled());
  Ref<Widget> widget = Run(Pool().GetCompentByInstanceObject<Widget>(std::string(kWidget)));
  ASSERT_TRUE(widget);
  widget->Recycle();
  EXPECT_EQ(widget->sceneObject()->transform()->parent(), Pool().mRecycleTs());
  EXPECT_FALSE(widget->sceneObject()->activeSelf());
  EXPECT_EQ(Pooled(kWidget), 1u);
  EXPECT_EQ(Refs(kWidget), 0);
}

TEST_F(ObjectManagerTest, AnInstanceWithAutoReleaseIsReleasedWhenTheEngineDestroysIt) {
  Ref<SceneObject> instance = Make(kAuto);
  ASSERT_TRUE(instance->GetComponent<BrimelFrame::ABFrame::AutoReleaseOnDestroy>()->mReleaseAssets);
  // The engine destroys the instance here without a call to the pool. The component on it makes
  // the release, so the count and the pool's entry do not stay behind.
  engine::Object::Destroy(instance);
  world.Step();
  EXPECT_FALSE(instance);
  EXPECT_FALSE(Pool().IsObjectManangerCreate(instance));
  EXPECT_EQ(Refs(kAuto), -1);  // count 0 with destorycache: dropped
}

}  // namespace
