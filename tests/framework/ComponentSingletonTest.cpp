/*
 * Checks how singleton components are found, created, kept across scene loads and replaced.
 * Reading Instance on a ComponentSingleton searches the scene first and creates an object when
 * there is nothing to use; later reads return the remembered component until one of that type is
 * destroyed. NoDestoryComponentSingleton differs: the first component to wake holds the place, a
 * later one destroys its own object, and a read never creates. Steps matter because Destroy takes
 * effect at the end of a frame.
 */
#include "framework/ComponentSingleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "framework/NoDestoryComponentSingleton.h"
#include "tests/fixtures/TestWorld.h"

namespace UiSpace {
// Named as the window manager is, to check the object takes the simple type name.
class UIManager : public BrimelFrame::ComponentSingleton<UIManager> {};
}  // namespace UiSpace

namespace {

using engine::LogChannel;
using engine::SceneManager;
using engine::SceneObject;
using UiSpace::UIManager;
using Texts = std::vector<std::string>;

class Keeper : public NoDestoryComponentSingleton<Keeper> {};

class ComponentSingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MyDebuger::InitLogger();
    // An empty scene gives the load tests somewhere to go, so whatever remains afterwards was
    // carried over.
    SceneManager::RegisterScene("Next", [](engine::Scene&) {});
  }
  vostre::test::TestWorld t;
};

TEST_F(ComponentSingletonTest, AFirstReadInAnEmptySceneCreatesOneObjectAndLogsOnce) {
  auto instance = UIManager::Instance();
  ASSERT_TRUE(instance);
  EXPECT_EQ(instance->sceneObject().GetName(), "UIManager");
  EXPECT_EQ(t.log->Texts(), Texts{"[MyLog]Add New Singleton UIManager in Game!"});
  t.log->Clear();
  // The second read returns the remembered component, adding neither an object nor a log line.
  EXPECT_EQ(UIManager::Instance(), instance);
  EXPECT_TRUE(t.log->Entries().empty());
  EXPECT_EQ(engine::FindObjectsOfType<UIManager>().size(), 1u);
}

TEST_F(ComponentSingletonTest, AnInactiveObjectOfTheNameIsNotReused) {
  auto inactive = SceneObject::Create("UIManager");
  // The lookup by name passes over inactive objects, so a second object of the same name is
  // created.
  inactive->SetActive(false);
  auto instance = UIManager::Instance();
  ASSERT_TRUE(instance);
  EXPECT_NE(instance->sceneObject(), inactive);
}

TEST_F(ComponentSingletonTest, AnActiveObjectOfTheNameGetsTheComponent) {
  auto holder = SceneObject::Create("UIManager");
  // An active object with the type's name is reused: the component is added to it instead of to a
  // new object.
  auto instance = UIManager::Instance();
  EXPECT_EQ(instance->sceneObject(), holder);
}

TEST_F(ComponentSingletonTest, APlacedComponentIsFoundAndTwoWarn) {
  auto a = SceneObject::Create("a");
  auto placed = a->AddComponent<UIManager>();  // its wake finds itself
  EXPECT_EQ(t.log->Texts(), Texts{"[MyLog]Already exist: a"});
  EXPECT_EQ(UIManager::Instance(), placed);

  // With "c" destroyed, "a" and "b" remain. The next read searches again, finds two, warns and
  // takes "a".
  auto b = SceneObject::Create("b")->AddComponent<UIManager>();
  // Destroying any component of the type forgets the instance, so the next read searches.
  engine::Object::DestroyImmediate(SceneObject::Create("c")->AddComponent<UIManager>());
  t.log->Clear();
  EXPECT_EQ(UIManager::Instance(), placed) << "the first in creation order";
  EXPECT_EQ(t.log->Texts(), Texts{"[MyLog]More than 1"});
  EXPECT_TRUE(b);
}

TEST_F(ComponentSingletonTest, DestroyingTheInstanceMakesTheNextReadFindOrCreate) {
  auto first = UIManager::Instance();
  engine::Object::Destroy(first->sceneObject());
  // Destroy is deferred, so the reference turns false after this step and not before.
  t.Step();
  EXPECT_FALSE(first);
  auto second = UIManager::Instance();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
}

TEST_F(ComponentSingletonTest, OnlyACreatedInstanceSurvivesASceneLoad) {
  auto created = UIManager::Instance();
  auto placedObject = SceneObject::Create("placed");
  // A separate type gives a separate singleton, so the created and the placed instance can face
  // the same scene load without sharing one slot.
  struct Other : BrimelFrame::ComponentSingleton<Other> {};
  auto placed = placedObject->AddComponent<Other>();
  SceneManager::LoadScene("Next");
  t.Step();
  EXPECT_TRUE(created);
  EXPECT_FALSE(placed);
}

TEST_F(ComponentSingletonTest, ALaterNoDestroySingletonDestroysItsOwnObject) {
  auto first = SceneObject::Create("first");
  auto keeper = first->AddComponent<Keeper>();
  auto second = SceneObject::Create("second");
  // "first" already holds the place, so this component marks its whole object for destruction, not
  // just itself.
  second->AddComponent<Keeper>();
  EXPECT_TRUE(second) << "destroyed at the end of the frame";
  t.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(Keeper::Instance(), keeper);
  SceneManager::LoadScene("Next");
  t.Step();
  EXPECT_TRUE(keeper);

  // Losing the holder leaves the place empty. The read below returns nothing instead of creating
  // an object, and "third" takes the place when it wakes.
  engine::Object::DestroyImmediate(first);
  EXPECT_FALSE(Keeper::Instance());
  auto third = SceneObject::Create("third")->AddComponent<Keeper>();
  EXPECT_EQ(Keeper::Instance(), third);
}

}  // namespace
