/*
 * Runs an Entry component for two seconds of game time and checks that it saves its camera's
 * picture and passes the file and link on to the share class, which here only records the call.
 */
#include "platform/Entry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/TestWorld.h"

namespace platform {
namespace {

class RecordingShareClass final : public ShareTarget {
 public:
  void Share(std::string_view content, std::string_view path) override {
    calls.push_back(std::string(content) + " | " + std::string(path));
  }
  void InitAppLog() override {}
  std::vector<std::string> calls;
};

TEST(EntryTest, SharesTheCamerasShotTwoSecondsAfterStart) {
  vostre::test::TempFolder folder;
  engine::Application::SetDataRoot(folder.Path());
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  {
    // The world lives in an inner scope so that it is gone before the application settings are
    // reset, and the folder outlives both.
    vostre::test::TestWorld world;
    auto cameraObject = engine::SceneObject::Create("ShotCamera");
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->targetTexture = engine::RenderTexture::Create(4, 4);
    // The camera starts inactive and has to be inactive again after the shot.
    cameraObject->SetActive(false);
    auto shareClass = std::make_shared<RecordingShareClass>();
    auto entry = engine::SceneObject::Create("Entry")->AddComponent<Entry>();
    // The fields are filled before the first step, so they are in place when the component starts
    // running.
    entry->rtCamera = camera;
    entry->shareLink = "https://example.invalid/placeholder";
    entry->shareMgr = std::make_shared<ShareMgr>(shareClass);

    // 127 steps of 1/64 s are 1.984 s; the 8 after them reach 2.109 s.
    world.Step(127);  // just short of two seconds
    EXPECT_TRUE(shareClass->calls.empty());
    world.Step(8);
    const std::string path = engine::Application::PersistentDataPath() + "/123.png";
    EXPECT_EQ(shareClass->calls, std::vector<std::string>{"分享 https://example.invalid/placeholder | " + path});
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(cameraObject->activeSelf());
  }
  engine::Application::Reset();
}

}  // namespace
}  // namespace platform
