#pragma once
// A content build laid out for the load modes: built-in resources, the built-in archive in the
// streaming assets, the content network's folder behind a loopback server, and an empty persistent
// folder, on a world with the manual clock and the local minute fixed at 7.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/AssetLoadModel.h"
#include "assets/MD5Manager.h"
#include "assets/abframe/BaseABHelper.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/assets/Resources.h"
#include "framework/MyDebuger.h"
#include "engine/tasks/Task.h"
#include "tests/assets/WorkerWait.h"
#include "tests/fixtures/ContentServer.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/WebPump.h"
#include "tools/content/ContentBuild.h"
#include "tools/content/ContentDescription.h"

namespace vostre::test {

class LoadModeFixture : public testing::Test {
 protected:
  static constexpr const char* kApp = "com.test.app";
  static constexpr int32_t kCode = 100;

  void SetUp() override {
    engine::Resources::SetRoot(resources.Path());
    engine::Application::SetPersistentDataPath(persistent.Path());
    engine::Application::SetStreamingAssetsPath(streaming.Path());
    engine::Application::SetIdentifier(kApp);
    engine::PlayerPrefs::UseFileStore();
    MyDebuger::InitLogger(LogLevel::All);
    world.world.clock().SetUtcOffset(std::chrono::seconds(0));
    FixMinute();
    description.appIdentifier = kApp;
    description.bundleCode = kCode;
    description.version = "1.0.0";
    description.updateInfo.UseCDN = true;
  }

  // The local clock at 10:07:00; frames move it on.
  void FixMinute() {
    using namespace std::chrono;
    world.world.clock().SetWallClock(sys_days(year(2026) / 1 / 1) + hours(10) + minutes(7));
  }

  // Bundles "b0" .. "b<count-1>", one text asset each.
  void AddBundles(int count, const std::string& prefix = "b") {
    for (int i = 0; i < count; ++i) {
      std::string name = prefix + std::to_string(i);
      description.bundles.push_back(vostre::content::BundleSource{
          name, {}, {vostre::content::AssetSource{"Assets/Text/" + name + ".txt", name, engine::AssetKind::Text, "text of " + name}}});
    }
  }

  // Builds the content for the running platform in that mode and puts every part in its place.
  void Build(BrimelFrame::ABFrame::AssetLoadModel model, engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer) {
    engine::Application::SetPlatform(platform);
    BrimelFrame::VersionPlatformInfo info;
    info.CDNUrl = server.Url("/");
    info.MRuntimePlatform = platform;
    info.MAssetLoadModel = model;
    description.platforms = {info};
    files = vostre::content::ContentBuild::Make(description);
    for (const auto& [path, bytes] : files) {
      if (path.starts_with("Resources/")) Place(resources, path.substr(10), bytes);
      if (path.starts_with("cdn/")) Place(cdn, path.substr(4), bytes);
      if (path == "StreamingAssets.zip") Place(streaming, path, bytes);
    }
  }

  static void Place(const TempFolder& folder, const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(folder.File(path)).parent_path());
    folder.Write(path, bytes);
  }

  // The stored form of a bundle as the build made it.
  std::string Stored(const std::string& bundle) const { return files.at("bundles/" + bundle); }
  std::string CdnPath(const std::string& file) const { return "/" + std::string(kApp) + "/" + file; }
  std::string BundlePath(const std::string& bundle) const { return CdnPath("StreamingAssets/" + bundle); }
  std::string LocalFile(const std::string& bundle) const { return persistent.File("StreamingAssets/" + bundle); }
  std::string LocalBytes(const std::string& bundle) const { return persistent.Read("StreamingAssets/" + bundle); }

  // Paths of the requests the server saw, with "?" and the query when there was one.
  std::vector<std::string> Requested() const {
    std::vector<std::string> seen;
    for (const ServedRequest& request : server.Log()) seen.push_back(request.query.empty() ? request.path : request.path + "?" + request.query);
    return seen;
  }
  size_t BundleRequests() const {
    size_t count = 0;
    for (const ServedRequest& request : server.Log()) count += request.path.starts_with(BundlePath("")) ? 1 : 0;
    return count;
  }

  template <class T>
  T Run(engine::tasks::Task<T> task) {
    EXPECT_TRUE(StepUntilWithin(world, [&] { return task.IsCompleted(); }));
    return task.Result();
  }

  // Starts LoadABConfig and steps until the callback ran; the catalogue it gave.
  std::optional<BrimelFrame::ABFrame::AssetBundleConfig> LoadConfig(BrimelFrame::ABFrame::BaseABHelper& helper) {
    bool called = false;
    std::optional<BrimelFrame::ABFrame::AssetBundleConfig> config;
    helper.LoadABConfig([&](std::optional<BrimelFrame::ABFrame::AssetBundleConfig> read) {
      called = true;
      config = std::move(read);
    });
    EXPECT_TRUE(StepUntilWithin(world, [&] { return called; }));
    return config;
  }

  std::vector<std::string> Errors() const { return world.log->Texts(engine::LogChannel::Error); }

  TempFolder resources;
  TempFolder persistent;
  TempFolder streaming;
  TempFolder cdn;
  ContentServer server{cdn.Path()};
  TestWorld world;
  vostre::content::ContentDescription description;
  vostre::content::BuildFiles files;
};

}  // namespace vostre::test
