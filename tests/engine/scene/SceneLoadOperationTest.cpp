// The held asynchronous scene load: progress to 0.9 over its frames, held there, built in the frame
// after the one that allowed it, additive loads keeping the scenes before.

#include "engine/scene/SceneLoadOperation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"

namespace {

class SceneLoadOperationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The builder notes the frame it runs in, so the tests can tell both when the scene was built
    // and how often.
    engine::SceneManager::RegisterScene("Main", [this](engine::Scene&) {
      builtAt.push_back(world.world.clock().frameCount());
      engine::SceneObject::Create("MainRoot");
    });
  }

  vostre::test::TestWorld world;
  std::vector<int32_t> builtAt;
};

TEST_F(SceneLoadOperationTest, ProgressRisesToNinetyPercentAndHoldsUntilAllowed) {
  auto load = engine::SceneManager::LoadSceneAsync("Main", engine::LoadSceneMode::Additive, 3);
  ASSERT_TRUE(load);
  // Must come before the load is ready, since an operation that is not held gets built in the
  // frame that completes it.
  load->SetAllowSceneActivation(false);
  std::vector<float> progress;
  for (int i = 0; i < 5; ++i) {
    world.Step();
    progress.push_back(load->progress());
  }
  // Three frames share the way to 0.9, so each adds 0.3; from the third on the value stays put
  // however many frames pass.
  EXPECT_NEAR(progress[0], 0.3f, 1e-6f);
  EXPECT_NEAR(progress[1], 0.6f, 1e-6f);
  EXPECT_EQ(progress[2], engine::SceneLoadOperation::kHeldProgress);
  EXPECT_EQ(progress[4], engine::SceneLoadOperation::kHeldProgress);
  EXPECT_FALSE(load->isDone());
  EXPECT_TRUE(builtAt.empty());

  load->SetAllowSceneActivation(true);
  // Allowing the activation builds nothing by itself. The next step does, hence the expected frame
  // allowedIn + 1.
  const int32_t allowedIn = world.world.clock().frameCount();
  world.Step();
  ASSERT_TRUE(load->isDone());
  EXPECT_EQ(builtAt, std::vector<int32_t>{allowedIn + 1});
  EXPECT_EQ(load->progress(), 1.0f);
  ASSERT_TRUE(load->scene());
  EXPECT_EQ(load->scene()->name(), "Main");
  // The additive load leaves the world's starting scene in place beside "Main".
  EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
  // Further frames must not build the scene again.
  world.Step(3);
  EXPECT_EQ(builtAt.size(), 1u);
}

TEST_F(SceneLoadOperationTest, ALoadNeverHeldIsBuiltAsSoonAsItIsReady) {
  auto load = engine::SceneManager::LoadSceneAsync("Main", engine::LoadSceneMode::Additive, 2);
  // Two loading frames, and the second one also builds; no extra frame passes as it does after a
  // hold.
  world.Step(2);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(builtAt.size(), 1u);
  EXPECT_TRUE(engine::SceneObject::Find("MainRoot"));
}

TEST_F(SceneLoadOperationTest, AnUnknownSceneGivesNoOperationAndAnError) {
  // An unregistered name is answered with null and a logged error, not an exception, so callers
  // have to check the result.
  EXPECT_EQ(engine::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Error,
                                  "Scene 'Nowhere' couldn't be loaded because it is not registered"));
}

}  // namespace
