/*
 * Checks small helpers for scene objects, transforms, cameras and dictionaries. Much of it pins
 * down how they treat missing references, which differs from helper to helper: showing, hiding and
 * parenting an object do nothing, the transform shortcuts throw, and the path helper logs an error
 * and returns no value. Most tests share a fixture that holds a fresh world, and since the calls
 * act at once, no frame is stepped.
 */
#include "framework/tool/SceneObjectExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/math/Quaternion.h"
#include "framework/tool/ClassTool.h"
#include "framework/tool/DictionaryExtension.h"
#include "framework/tool/TransformExtensiion.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

class SceneObjectExtensionTest : public ::testing::Test {
 protected:
  vostre::test::TestWorld t;
};

// An empty component type used nowhere else, so the counts below cannot pick up a component from
// another source.
struct Marker : engine::Behaviour {};

TEST_F(SceneObjectExtensionTest, ShowHideAndParentIgnoreMissingObjects) {
  Ref<SceneObject> missing;
  // These three calls have no expectation of their own; they pass by not throwing.
  SceneObjectExtension::Show(missing);
  SceneObjectExtension::Hide(missing);
  SceneObjectExtension::SetParent(missing, SceneObject::Create("p"));

  auto object = SceneObject::Create("o");
  SceneObjectExtension::Hide(object);
  EXPECT_FALSE(object->activeSelf());
  SceneObjectExtension::Show(object);
  EXPECT_TRUE(object->activeSelf());

  auto parent = SceneObject::Create("p2");
  parent->transform()->SetPosition({10, 0, 0});
  object->transform()->SetPosition({1, 2, 3});
  SceneObjectExtension::SetParent(object, parent);
  EXPECT_EQ(object->transform()->parent(), parent->transform());
  EXPECT_EQ(object->transform()->position(), Vector3(1, 2, 3)) << "the world placement stays";
  // An empty transform as the parent detaches the object instead of being ignored, unlike an empty
  // object as the child.
  SceneObjectExtension::SetParent(object, Ref<Transform>());
  EXPECT_FALSE(object->transform()->parent());

  // Setting a position needs a real object, so a missing one throws here while Show and Hide let
  // it pass.
  EXPECT_THROW(SceneObjectExtension::SetLocalPos(missing, Vector3::One()), support::lang::NullReferenceError);
}

TEST_F(SceneObjectExtensionTest, GetOrAddAddsOnlyOnce) {
  auto object = SceneObject::Create("o");
  auto first = SceneObjectExtension::GetCompententOrNew<Marker>(object);
  // The same component must come back, and the count below rules out a second one added unnoticed.
  EXPECT_EQ(SceneObjectExtension::GetCompententOrNew<Marker>(object), first);
  EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);
}

TEST_F(SceneObjectExtensionTest, TransformShortcutsEditOnlyWhatTheyName) {
  auto t1 = SceneObject::Create("o")->transform();
  t1->SetLocalPosition({1, 2, 3});
  // The edits build on each other: (1, 2, 3) becomes (7, 2, 3), then (7, 8, 9), and clearing x and
  // z leaves (0, 8, 0). A helper that touched another axis would show in the next comparison.
  TransformExtensiion::SetLocalPosx(t1, 7);
  TransformExtensiion::SetLocalPosYZ(t1, 8, 9);
  EXPECT_EQ(t1->localPosition(), Vector3(7, 8, 9));
  TransformExtensiion::SetLocalPosXZ(t1, 0, 0);
  EXPECT_EQ(t1->localPosition(), Vector3(0, 8, 0));
  // Rotation and scale are moved off their defaults first; otherwise the resets below would pass
  // without doing anything.
  t1->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  t1->SetLocalScale({2, 2, 2});
  TransformExtensiion::IdentityLocalPosRos(t1);
  TransformExtensiion::IdentityScal(t1);
  EXPECT_EQ(t1->localPosition(), Vector3::Zero());
  EXPECT_EQ(t1->localRotation(), engine::Quaternion::Identity());
  EXPECT_EQ(t1->localScale(), Vector3::One());

  // The empty reference is given its type explicitly because there is no object to take it from.
  EXPECT_THROW(TransformExtensiion::SetLocalPosY(Ref<Transform>(), 1), support::lang::NullReferenceError);
  EXPECT_THROW(TransformExtensiion::Show(Ref<Transform>()), support::lang::NullReferenceError);
  EXPECT_THROW(TransformExtensiion::AddChild(Ref<Transform>(), t1), support::lang::NullReferenceError);
}

TEST_F(SceneObjectExtensionTest, PathsRunFromBelowTheParentDownToTheTransform) {
  auto root = SceneObject::Create("Root")->transform();
  auto mid = SceneObject::Create("Mid")->transform();
  auto leaf = SceneObject::Create("Leaf")->transform();
  TransformExtensiion::AddChild(root, mid);
  TransformExtensiion::AddChild(mid, leaf);
  EXPECT_EQ(TransformExtensiion::GetPath(leaf), "Root/Mid/Leaf");
  // The given parent is left out of the path, so the result can be used to search from that
  // parent. Without one the path begins at the topmost transform.
  EXPECT_EQ(TransformExtensiion::GetPath(leaf, root), "Mid/Leaf");
  EXPECT_EQ(TransformExtensiion::GetPath(leaf, mid), "Leaf");
  EXPECT_EQ(TransformExtensiion::GetPath(root), "Root");
  EXPECT_EQ(TransformExtensiion::GetPath(Ref<Transform>()), std::nullopt);
  // The whole error list is compared, so this also proves that the four valid calls logged
  // nothing.
  EXPECT_EQ(t.log->Texts(engine::LogChannel::Error), std::vector<std::string>{"对象为空"});
}

TEST_F(SceneObjectExtensionTest, HideChildHidesFromTheStartIndex) {
  auto parent = SceneObject::Create("p")->transform();
  for (const char* name : {"a", "b", "c"}) TransformExtensiion::AddChild(parent, SceneObject::Create(name)->transform());
  // A start index past the last of the three children hides nothing.
  TransformExtensiion::HideChild(parent, 10);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(parent->GetChild(i)->sceneObject()->activeSelf());
  TransformExtensiion::HideChild(parent, 1);
  EXPECT_TRUE(parent->GetChild(0)->sceneObject()->activeSelf());
  EXPECT_FALSE(parent->GetChild(1)->sceneObject()->activeSelf());
  EXPECT_FALSE(parent->GetChild(2)->sceneObject()->activeSelf());
  // A negative start counts as 0. Child 0 is the one to look at, since the other two are already
  // hidden from the call before.
  TransformExtensiion::HideChild(parent, -3);
  EXPECT_FALSE(parent->GetChild(0)->sceneObject()->activeSelf());
}

TEST_F(SceneObjectExtensionTest, CameraCornersAtADistance) {
  auto camera = SceneObject::Create("cam")->AddComponent<engine::Camera>();
  // Half of 90 degrees has a tangent of 1, so at distance 10 the half height is 10 and, with an
  // aspect of 2, the half width is 20. The camera's own height of 1 shifts all corners up.
  camera->fieldOfView = 90;
  camera->SetAspect(2);
  camera->transform()->SetPosition({0, 1, 0});
  auto corners = TransformExtensiion::GetCameraFovPositionByDistance(camera, 10);
  // The corners are compared with ==, so the expected values have to go through the same float
  // operations, including the rounded degree factor.
  const float h = std::tan(45 * 0.017453292f) * 10;  // computed as the tool does, in float
  const float w = h * 2;
  // The order is upper left, upper right, lower left, lower right. Callers that index the corners
  // depend on it.
  EXPECT_EQ(corners[0], Vector3(-w, 1 + h, 10));
  EXPECT_EQ(corners[1], Vector3(w, 1 + h, 10));
  EXPECT_EQ(corners[2], Vector3(-w, 1 - h, 10));
  EXPECT_EQ(corners[3], Vector3(w, 1 - h, 10));
}

TEST(DictionaryExtension, MissingKeysGiveTheDefault) {
  std::map<std::string, int> numbers{{"a", 3}};
  EXPECT_EQ(DictionaryExtension::TryGet(numbers, std::string("a")), 3);
  // A missing key gives a value-initialised result: 0 for a number, an empty reference for a Ref.
  EXPECT_EQ(DictionaryExtension::TryGet(numbers, std::string("b")), 0);
  std::map<int, Ref<Transform>> views;
  EXPECT_FALSE(DictionaryExtension::TryGet(views, 1));
  // The name comes without its namespaces.
  EXPECT_EQ(BrimelFrame::Tool::ClassTool::Name<BrimelFrame::Tool::ClassTool>(), "ClassTool");
}

}  // namespace
