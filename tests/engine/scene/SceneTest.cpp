/*
 * Checks what loading and unloading scenes does to the objects in them. The fixture registers two
 * builders by name: "Level" creates recording behaviours and "Empty" creates nothing, which makes
 * it handy for replacing whatever is loaded. Journals show when the callbacks run around a load,
 * and references that turn false show which objects were destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/RecordingBehaviour.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::LoadSceneMode;
using engine::Object;
using engine::Ref;
using engine::SceneManager;
using engine::SceneObject;
using vostre::test::Journal;
using vostre::test::RecordingBehaviour;

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    t.world.clock().SetFixedDeltaTime(100);
    SceneManager::RegisterScene("Level", [this](engine::Scene&) {
      auto a = SceneObject::Create("A");
      a->AddComponent<RecordingBehaviour>(&journal);
      // Records the state seen from inside the builder: objects count as inactive until the build
      // is over, which is what holds back their Awake.
      journal.push_back(a->activeInHierarchy() ? "active while built" : "inactive while built");
      auto b = SceneObject::Create("B");
      b->AddComponent<RecordingBehaviour>(&journal);
      // B gets its parent only after its behaviour was added. Since waking waits for the finished
      // hierarchy, A still comes first, and the scene ends up with one root.
      b->transform()->SetParent(a->transform());
    });
    SceneManager::RegisterScene("Empty", [](engine::Scene&) {});
  }

  Journal journal;
  vostre::test::TestWorld t;
};

TEST_F(SceneTest, LoadWakesEverythingAfterTheBuildAndBeforeAnyStart) {
  auto scene = SceneManager::LoadScene("Level");
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->name(), "Level");
  EXPECT_EQ(scene->rootCount(), 1);
  t.Step();
  EXPECT_EQ(journal, (Journal{"inactive while built", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start",
                              "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
  EXPECT_TRUE(SceneManager::GetActiveScene() == scene);
}

TEST_F(SceneTest, SingleLoadDestroysEveryObjectNotMarkedToSurvive) {
  auto kept = SceneObject::Create("Kept");
  Object::DontDestroyOnLoad(kept);
  auto keptChild = SceneObject::Create("KeptChild");
  // Not marked itself; it survives because its root does.
  keptChild->transform()->SetParent(kept->transform());
  auto dropped = SceneObject::Create("Dropped");
  auto markedChild = SceneObject::Create("MarkedChild");
  markedChild->transform()->SetParent(dropped->transform());
  Object::DontDestroyOnLoad(markedChild);  // a child: warning, no effect

  SceneManager::LoadScene("Empty");
  EXPECT_TRUE(kept);
  EXPECT_TRUE(keptChild);
  EXPECT_FALSE(dropped);
  EXPECT_FALSE(markedChild);
  EXPECT_EQ(kept->scene()->name(), "DontDestroyOnLoad");
  EXPECT_TRUE(SceneObject::Find("KeptChild") == keptChild) << "the surviving set is searched";
  EXPECT_EQ(t.log->Texts(engine::LogChannel::Warning),
            std::vector<std::string>{
                "DontDestroyOnLoad only works for root scene objects or components on root scene objects"});
  // The set of surviving objects has a scene name of its own but is not counted among the loaded
  // scenes.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetSceneAt(0)->name(), "Empty");
}

TEST_F(SceneTest, AdditiveLoadKeepsOtherScenesAndUnloadDestroysItsObjects) {
  auto first = SceneObject::Create("First");
  auto level = SceneManager::LoadScene("Level", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  // An additive load does not change the active scene, unlike the single load, which makes the new
  // scene the active one.
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");
  auto a = SceneObject::Find("A");
  EXPECT_TRUE(a->scene() == level);

  EXPECT_TRUE(SceneManager::UnloadScene("Level"));
  EXPECT_FALSE(a);
  EXPECT_TRUE(first);
  // The handle can still be queried after the unload and reports that the scene is no longer
  // loaded; unloading it by name again returns false.
  EXPECT_FALSE(level->isLoaded());
  EXPECT_FALSE(SceneManager::UnloadScene("Level"));
  EXPECT_FALSE(SceneManager::UnloadScene("Untitled")) << "the last loaded scene stays";
}

TEST_F(SceneTest, UnknownSceneLogsAnErrorAndLoadsNothing) {
  EXPECT_FALSE(SceneManager::LoadScene("Missing"));
  EXPECT_EQ(t.log->Texts(engine::LogChannel::Error),
            std::vector<std::string>{"Scene 'Missing' couldn't be loaded because it is not registered"});
  // The failed load has not unloaded the scene that was there.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, LoadFromAnUpdateDestroysTheCallerSafely) {
  auto caller = SceneObject::Create("Caller")->AddComponent<RecordingBehaviour>(&journal);
  // The calling behaviour belongs to the scene being replaced. After its update it gets OnDisable
  // and OnDestroy but no LateUpdate, and the second frame adds nothing.
  caller->actions["Update"] = [&] { SceneManager::LoadScene("Empty"); };
  t.Step(2);
  EXPECT_FALSE(caller);
  EXPECT_EQ(journal, (Journal{"Caller.Awake", "Caller.OnEnable", "Caller.Start", "Caller.Update", "Caller.OnDisable",
                              "Caller.OnDestroy"}));
}

}  // namespace
