/*
 * Checks lookups by name, by path and by component type on small trees built in each test.
 * Searches over the whole scene pass over inactive objects and prefer the one created first, while
 * a lookup through a transform also sees inactive children. Searches from an object begin with the
 * object itself and then go down or up the tree. A request for a base type is also met by derived
 * components.
 */
#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectFinds.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::FindObjectOfType;
using engine::FindObjectsOfType;
using engine::Ref;
using engine::SceneObject;

class Base : public engine::Behaviour {};
class Derived : public Base {};

// Finds itself while it wakes, as a component singleton does.
class SelfFinder : public engine::Behaviour {
 public:
  bool foundItself = false;

 protected:
  // The component must be findable before its Awake is called. AddComponent runs Awake before it
  // returns, so the flag is already set when the test reads it.
  void Awake() override { foundItself = FindObjectOfType<SelfFinder>().Raw() == this; }
};

class FindTest : public ::testing::Test {
 protected:
  // With an empty parent handle the object stays a root.
  Ref<SceneObject> Make(const char* name, const Ref<SceneObject>& parent = {}) {
    auto object = SceneObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transform());
    return object;
  }

  vostre::test::TestWorld t;
};

TEST_F(FindTest, ByNameAtAnyDepthActiveOnlyInCreationOrder) {
  auto inactive = Make("Canvas");
  inactive->SetActive(false);
  auto root = Make("Root");
  auto deep = Make("Canvas", Make("Middle", root));
  auto later = Make("Canvas");
  // The oldest Canvas is inactive and skipped. The nested one wins over the later root because it
  // was created earlier; depth plays no part.
  EXPECT_TRUE(SceneObject::Find("Canvas") == deep);
  // Switches off the parent only. The child's own flag is untouched, but it no longer counts as
  // active, so the search moves on to the next Canvas.
  deep->transform()->parent()->sceneObject()->SetActive(false);
  EXPECT_TRUE(SceneObject::Find("Canvas") == later);
  EXPECT_FALSE(SceneObject::Find("Nothing"));
}

TEST_F(FindTest, BySlashPathFromARoot) {
  auto cameras = Make("Cameras");
  auto ui = Make("CameraUI", cameras);
  // A root with the same name as the child: the path must lead to the child and not stop at this
  // one.
  Make("CameraUI");
  EXPECT_TRUE(SceneObject::Find("Cameras/CameraUI") == ui);
  EXPECT_TRUE(SceneObject::Find("/Cameras/CameraUI") == ui);
  EXPECT_FALSE(SceneObject::Find("CameraUI/Cameras"));
  ui->SetActive(false);
  EXPECT_FALSE(SceneObject::Find("Cameras/CameraUI")) << "the end of the path must be active";
  EXPECT_TRUE(cameras->transform()->Find("CameraUI")) << "a child lookup sees inactive children";
}

TEST_F(FindTest, ComponentsOfATypeIncludeDerivedOnesOnActiveObjects) {
  auto hidden = Make("Hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Base>();
  auto first = Make("First")->AddComponent<Derived>();
  auto second = Make("Second")->AddComponent<Base>();
  // The first match is a Derived, returned for Base because its object was created before the one
  // that holds a plain Base.
  EXPECT_TRUE(FindObjectOfType<Base>() == first);
  EXPECT_TRUE(FindObjectOfType<Derived>() == first);
  auto all = FindObjectsOfType<Base>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_TRUE(all[0] == first);
  EXPECT_TRUE(all[1] == second);
}

TEST_F(FindTest, FindsTheComponentWhoseWakeIsRunning) {
  auto finder = Make("Singleton")->AddComponent<SelfFinder>();
  EXPECT_TRUE(finder->foundItself);
}

TEST_F(FindTest, ComponentLookupsOnAnObjectAndItsChildren) {
  auto root = Make("Root");
  auto own = root->AddComponent<Base>();
  auto child = Make("Child", root);
  auto first = child->AddComponent<Derived>();
  auto grandChild = Make("GrandChild", child);
  auto deep = grandChild->AddComponent<Derived>();
  auto sibling = Make("Sibling", root);
  auto inactive = sibling->AddComponent<Derived>();
  sibling->SetActive(false);

  EXPECT_TRUE(root->GetComponent<Base>() == own);
  EXPECT_FALSE(root->GetComponent<Derived>());
  EXPECT_TRUE(root->GetComponentInChildren<Derived>() == first);
  EXPECT_TRUE(root->GetComponentInChildren<Base>() == own) << "own object first";
  // Inactive objects are left out unless asked for: Child and GrandChild give 2, and passing true
  // adds Sibling's for 3.
  auto active = root->GetComponentsInChildren<Derived>();
  ASSERT_EQ(active.size(), 2u);
  EXPECT_TRUE(active[1] == deep) << "depth first";
  EXPECT_EQ(root->GetComponentsInChildren<Derived>(true).size(), 3u);
  EXPECT_TRUE(deep->GetComponentInParent<Base>() == deep);
  // The upward search starts at the object itself, so it finds GrandChild's own component before
  // the one on Child.
  EXPECT_TRUE(grandChild->GetComponentInParent<Derived>() == deep);
  EXPECT_TRUE(root->GetOrAddComponent<Base>() == own);
  // The Derived already there satisfies the request for Base, even on an inactive object, so
  // nothing is added.
  EXPECT_TRUE(sibling->GetOrAddComponent<Base>() == inactive);
}

}  // namespace
