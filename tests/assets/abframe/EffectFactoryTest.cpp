/*
 * Effects are requested by kind from the prototype factory, which turns the kind into a prefab
 * path and borrows the object from the pool. The tests follow one through being lent, released,
 * lent again and cleared, checking its active flags, its parent and the references held on its
 * template.
 */
#include <gtest/gtest.h>

#include "assets/abframe/PrototypeFactory.h"
#include "assets/abframe/ObjectManager.h"
#include "tests/assets/abframe/ObjectManagerFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using Vostrelin::PrototypeFactory;
using Vostrelin::PrototypeType;

constexpr const char* kHitPar = "Assets/Prefabs/Effect/HitPar.prefab";

class EffectFactoryTest : public vostre::test::ObjectManagerFixture {
 protected:
  void AddTemplates() override {
    Template(kHitPar);
    // The children start with opposite flags, so code that switched the whole tree on or off would
    // change one of them.
    Template("Assets/Prefabs/Effect/SnowBallBoom.prefab",
             R"({"children": [{"name": "Flake", "active": true}, {"name": "Smoke", "active": false}]})");
  }
};

TEST_F(EffectFactoryTest, AnInactiveEffectWasShownFirstAndItsChildrenKeepTheirFlags) {
  Ref<SceneObject> boom = Run(PrototypeFactory::GetPrototypeObj(PrototypeType::SnowBallBoom, false));
  ASSERT_TRUE(boom);
  EXPECT_EQ(boom->GetName(), "SnowBallBoom(Clone)");
  EXPECT_FALSE(boom->activeSelf());
  EXPECT_TRUE(boom->transform()->Find("Flake")->sceneObject()->activeSelf());
  EXPECT_FALSE(boom->transform()->Find("Smoke")->sceneObject()->activeSelf());
  // Even when asked for inactive, the effect sits under the scene parent.
  EXPECT_EQ(boom->transform()->parent(), Pool().mSceneTs());
}

TEST_F(EffectFactoryTest, AReleasedEffectIsLentAgainBeforeANewOneIsMade) {
  Ref<SceneObject> first = Run(PrototypeFactory::GetPrototypeObj(PrototypeType::HitPar));
  ASSERT_TRUE(Pool().ReleaseObject(first));
  Ref<SceneObject> again = Run(PrototypeFactory::GetPrototypeObj(PrototypeType::HitPar));
  // The only pooled object is already lent out again, so this request has to make a new one.
  Ref<SceneObject> second = Run(PrototypeFactory::GetPrototypeObj(PrototypeType::HitPar));
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->activeInHierarchy());  // shown and moved out from under the hidden parent
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->activeSelf());
  // Two clones exist, each counting once; the reuse added nothing.
  EXPECT_EQ(Refs(kHitPar), 2);
  // Made as (true, true): a pooled one goes with the pool's ClearCache.
  Pool().ReleaseObject(again);
  Pool().ClearCache();
  EXPECT_EQ(Pooled(kHitPar), 0u);
}

TEST_F(EffectFactoryTest, AKindWithoutATemplateGivesNullAndThePoolsError) {
  // No path is listed for 7, so the number itself becomes the file name, 7.prefab.
  Ref<SceneObject> none = Run(PrototypeFactory::GetPrototypeObj(static_cast<PrototypeType>(7)));
  EXPECT_FALSE(none);
  EXPECT_TRUE(Errored("Instantiate Object haserror object Assets/Prefabs/Effect/7.prefab fail please check file exist"));
}

}  // namespace
