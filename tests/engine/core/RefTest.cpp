/*
 * Pins down how Ref handles behave once their target is destroyed, was never set, or is viewed
 * through another type. A handle keeps the memory of its target alive, but checked access treats a
 * destroyed target as null, while id and name can still be read. Equality and hashing go by the
 * identity of the object, whatever the static type of the handle, and ids are not handed out
 * twice.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Object;
using engine::Ref;
using engine::SceneObject;
using support::lang::NullReferenceError;

class Marker : public engine::Behaviour {
 public:
  // A non-zero start value lets a test tell intact memory from cleared memory.
  int value = 7;
};

class OtherMarker : public engine::Behaviour {};

class RefTest : public ::testing::Test {
 protected:
  vostre::test::TestWorld t;
};

TEST_F(RefTest, DestroyedObjectReadsNullButKeepsIdAndName) {
  Ref<SceneObject> object = SceneObject::Create("Box");
  Ref<Marker> marker = object->AddComponent<Marker>();
  const auto id = object.GetInstanceID();
  Object::DestroyImmediate(object);

  EXPECT_FALSE(object);
  EXPECT_TRUE(object == nullptr);
  EXPECT_EQ(object.Get(), nullptr);
  EXPECT_THROW(object->SetActive(false), NullReferenceError);
  // Destroying the scene object also ends its components, so the marker's handle raises although
  // only the object was destroyed.
  EXPECT_THROW((void)*marker, NullReferenceError);
  EXPECT_EQ(object.GetInstanceID(), id);
  EXPECT_EQ(object.GetName(), "Box");
  EXPECT_EQ(marker.GetName(), "Box");
  // Raw() skips the destroyed check that makes Get() return null above.
  EXPECT_EQ(marker.Raw()->value, 7) << "memory stays valid while a handle holds it";
}

TEST_F(RefTest, EmptyHandleRaisesOnEveryRead) {
  Ref<Marker> empty;
  EXPECT_FALSE(empty);
  EXPECT_TRUE(empty == nullptr);
  EXPECT_THROW(empty->value++, NullReferenceError);
  // Unlike a destroyed target, an empty handle has no object to take a name from, so even
  // GetName() raises.
  EXPECT_THROW((void)empty.GetName(), NullReferenceError);
}

TEST_F(RefTest, ConvertsCastsAndComparesByIdentity) {
  auto object = SceneObject::Create("A");
  Ref<Marker> marker = object->AddComponent<Marker>();
  object->AddComponent<OtherMarker>();
  Ref<engine::Component> asComponent = marker;
  Ref<Object> asObject = asComponent;

  EXPECT_TRUE(asObject == marker);
  EXPECT_TRUE(asComponent.Cast<Marker>() == marker);
  // A cast to the wrong type gives a handle without a target instead of raising.
  EXPECT_FALSE(asComponent.Cast<OtherMarker>().HasTarget());
  EXPECT_TRUE(Ref<Marker>(marker.Get()) == marker) << "a handle from the object itself";
  EXPECT_FALSE(marker == object->GetComponent<OtherMarker>());

  // The component and its scene object are separate entries although they share a name; the lookup
  // below succeeds through a newly converted handle.
  std::unordered_set<Ref<Object>> set{asObject, Ref<Object>(object)};
  EXPECT_EQ(set.size(), 2u);
  EXPECT_TRUE(set.contains(Ref<Object>(marker)));
}

TEST(ObjectTest, InstanceIdsAreUniqueAndNeverReused) {
  vostre::test::TestWorld t;
  auto first = SceneObject::Create("A");
  const auto firstId = first.GetInstanceID();
  Object::DestroyImmediate(first);
  // The same name is used again, so only the id can tell the two objects apart.
  auto second = SceneObject::Create("A");
  EXPECT_NE(second.GetInstanceID(), firstId);
  EXPECT_NE(second->transform().GetInstanceID(), second.GetInstanceID());
}

}  // namespace
