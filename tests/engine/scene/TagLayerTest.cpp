/*
 * Checks the defaults, limits and lookups of object tags and layers. Each test that needs a world
 * makes its own instead of using a fixture, because the last one depends on there being none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Ref;
using engine::SceneObject;

class Marker : public engine::Behaviour {};

TEST(TagLayerTest, NewObjectsAreUntaggedOnLayerZero) {
  vostre::test::TestWorld t;
  auto object = SceneObject::Create("Thing");
  EXPECT_EQ(object->tag(), "Untagged");
  EXPECT_TRUE(object->CompareTag("Untagged"));
  EXPECT_EQ(object->layer(), 0);
  object->SetTag("Player");
  EXPECT_TRUE(object->CompareTag("Player"));
  EXPECT_FALSE(object->CompareTag("player"));  // tags are case-sensitive
  // The component was added after the tag was set, and it reports the tag of its object.
  auto component = object->AddComponent<Marker>();
  EXPECT_EQ(component->tag(), "Player");
  EXPECT_TRUE(component->CompareTag("Player"));
}

TEST(TagLayerTest, RefusedTagsAndLayersKeepTheOldValue) {
  vostre::test::TestWorld t;
  auto object = SceneObject::Create("Thing");
  // Layers run from 0 to 31. The highest is set first, so that a refused value which was stored
  // anyway, or a reset to 0, would show.
  object->SetLayer(31);
  EXPECT_EQ(object->layer(), 31);
  for (int32_t layer : {-1, 32, 1000}) {
    EXPECT_THROW(object->SetLayer(layer), support::lang::ArgumentOutOfRangeError) << layer;
    EXPECT_EQ(object->layer(), 31);
  }
  EXPECT_THROW(object->SetTag(""), support::lang::ArgumentError);
  EXPECT_EQ(object->tag(), "Untagged");
}

TEST(TagLayerTest, FindByTagSeesActiveObjectsInCreationOrder) {
  vostre::test::TestWorld t;
  // One inactive, one nested, one root and one destroyed object carry the same tag; only the
  // active, living ones may be found, and child was created before root.
  auto hidden = SceneObject::Create("Hidden");
  hidden->SetTag("Enemy");
  hidden->SetActive(false);
  auto parent = SceneObject::Create("Parent");
  auto child = SceneObject::Create("Child");
  child->transform()->SetParent(parent->transform());
  child->SetTag("Enemy");
  auto root = SceneObject::Create("Root");
  root->SetTag("Enemy");
  auto gone = SceneObject::Create("Gone");
  gone->SetTag("Enemy");
  SceneObject::DestroyImmediate(gone);

  EXPECT_EQ(SceneObject::FindWithTag("Enemy"), child);
  EXPECT_EQ(SceneObject::FindObjectsWithTag("Enemy"), (std::vector<Ref<SceneObject>>{child, root}));
  // The child's own flag is still on, but an inactive parent hides it from the search, so root is
  // now the first match.
  parent->SetActive(false);
  EXPECT_EQ(SceneObject::FindWithTag("Enemy"), root);
  EXPECT_FALSE(SceneObject::FindWithTag("Nobody"));
  EXPECT_TRUE(SceneObject::FindObjectsWithTag("Nobody").empty());
}

TEST(TagLayerTest, FindByTagWithoutAWorldFindsNothing) {
  // A lookup without a world gives an empty result instead of failing.
  EXPECT_FALSE(SceneObject::FindWithTag("MainCamera"));
  EXPECT_TRUE(SceneObject::FindObjectsWithTag("MainCamera").empty());
}

}  // namespace
