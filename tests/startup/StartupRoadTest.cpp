// The start-up road on the in-memory load mode and the in-process hot-update runtime: a task of the
// road that fails, awaited or not, stops the road with the failure's text instead of leaving it
// waiting for ever with nothing logged.

#include <gtest/gtest.h>

#include <string>

#include "startup/StartupRoad.h"
#include "tests/fixtures/ContractModule.h"
#include "tests/fixtures/HotStoreFixture.h"

namespace {

using vostre::app::StartupRoad;

class StartupRoadTest : public vostre::test::HotStoreFixture {
 protected:
  void SetUp() override {
    HotStoreFixture::SetUp();
    runtime->RegisterModule("HotFix_Vostre", [](runtime::hotrt::HotRegistrar& registrar, const char*) {
      return vostre::test::RegisterContractModule(registrar);
    });
    File("hotfix", kModulePath, ModuleEnvelope());
  }

  // Runs the road with the bundles written; the first load of a bundle raises.
  void RunWithAFailingLoad() {
    for (const auto& [bundle, assets] : pending) {
      engine::BundleWriter writer(bundle);
      for (const auto& [name, bytes] : assets) writer.AddAsset(name, engine::AssetKind::Text, bytes);
      Bundle(writer, bundle);
    }
    task = road.Run();
    ASSERT_FALSE(modes.empty());
    Mode().raiseCount = 1;  // the loads asked for so far wait a frame first
    ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return task.IsCompleted(); }));
  }

  void ExpectStoppedWith(const std::string& failure) {
    EXPECT_FALSE(task.IsFaulted());
    ASSERT_TRUE(road.Stopped());
    EXPECT_EQ(road.Error(), "a start-up task failed: " + failure);
    EXPECT_EQ(Count(engine::LogChannel::Error, "[MyLog]start-up stopped before the hand-off: a start-up task failed: " + failure), 1);
  }

  StartupRoad road{nullptr};
  engine::tasks::Task<void> task;
};

TEST_F(StartupRoadTest, AFailingLoadOfTheRoadStopsItWithTheReason) {
  RunWithAFailingLoad();
  ExpectStoppedWith("bundle read failed: hotfix");
}

TEST_F(StartupRoadTest, AFailingImageRegistrationStopsTheRoadWithTheReason) {
  // The images are registered last first, so the last one's bundle is the first load asked for.
  File("images", road.Images().MDllPaths.back(), ImageEnvelope("libc"));
  RunWithAFailingLoad();
  EXPECT_EQ(Mode().calls.front(), "images");
  ExpectStoppedWith("bundle read failed: images");
}

}  // namespace
