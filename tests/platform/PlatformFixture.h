/*
 * Redirects process-wide settings to objects owned by the fixture, so that platform code under
 * test reads and writes only temporary places. A derived test acts on the services and then reads
 * the results from the captured log, the loopback server's requests and the list of hidden views.
 * SetUp runs after the members are built and TearDown before they are destroyed, so the hook and
 * the hosts never point at a dead fixture.
 */
#pragma once
// A world on the manual clock with a capturing log, the file preferences in a temporary folder,
// the channel SDK stand-in reset, the Android platform, and a loopback server that the platform
// services' hosts point at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/assets/Resources.h"
#include "framework/MyDebuger.h"
#include "platform/MyChannelAdapter.h"
#include "platform/PlatformServiceSettings.h"
#include "platform/SERVERURLConfig.h"
#include "platform/ViewRequests.h"
#include "runtime/sdk/ChannelExtension.h"
#include "runtime/sdk/ChannelSdk.h"
#include "tests/fixtures/ContentServer.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/TestWorld.h"
#include "tests/fixtures/WebPump.h"

namespace vostre::test {

class PlatformFixture : public testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(persistent.Path());
    engine::Resources::SetRoot(resources.Path());
    engine::PlayerPrefs::UseFileStore();
    MyDebuger::InitLogger(LogLevel::All);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    runtime::sdk::ChannelSdk::Reset();
    runtime::sdk::ChannelExtension::Reset();
    BrimelFrame::Platform::MyChannelAdapter::ResetRunState();
    // A reference to the shared settings: clearing them first drops whatever an earlier test left,
    // then the two hosts are filled in.
    auto& settings = BrimelFrame::Platform::PlatformServiceSettings::Current();
    settings = {};
    settings.weChatApiHost = server.Url("");
    settings.advertiseReportHost = server.Url("");
    ServerHosts hosts;
    // Both regions get the same server, so a test reaches it whichever region is selected. The
    // trailing slash is needed because paths are appended to these heads without one.
    hosts.HW_SERVER_HEAD = hosts.GN_SERVER_HEAD = server.Url("/");
    SERVERURLConfig::UseHosts(hosts);
    // The callback captures this fixture, so TearDown has to remove it.
    BrimelFrame::Platform::ViewRequests::SetHideView([this](const std::string& name) { hidden.push_back(name); });
  }

  void TearDown() override {
    BrimelFrame::Platform::ViewRequests::SetHideView(nullptr);
    SERVERURLConfig::UseHosts(ServerHosts{});
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    runtime::sdk::ChannelSdk::Reset();
    runtime::sdk::ChannelExtension::Reset();
  }

  // Every captured line holding the text.
  bool LogHas(const std::string& text) const {
    for (const auto& line : world.log->Texts())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  TempFolder persistent;
  TempFolder resources;
  // Must be declared before the server, which takes this folder's path when it is built.
  TempFolder served;
  ContentServer server{served.Path()};
  TestWorld world;
  std::vector<std::string> hidden;
};

}  // namespace vostre::test
