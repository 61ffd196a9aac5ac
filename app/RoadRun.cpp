#include "app/RoadRun.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "app/ScriptedChannel.h"
#include "startup/StartupRoad.h"
#include "assets/AssetLoadModel.h"
#include "assets/VersionInfoSource.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/World.h"
#include "framework/MyDebuger.h"
#include "runtime/hotrt/CurrentHotRuntime.h"
#include "ui/UISceneRoots.h"
#include "engine/tasks/FrameWait.h"

namespace vostre::app {
namespace {

namespace fs = std::filesystem;
using BrimelFrame::ABFrame::AssetLoadModel;
using Stage = StartupRoad::Stage;

const char* StageText(Stage stage) {
  switch (stage) {
    case Stage::Catalogue: return "waiting for the bundle catalogue";
    case Stage::Assembly: return "loading the hot-update module";
    case Stage::Database: return "loading the configuration database";
    case Stage::HandOff: return "handed off; the hot-update module is loading";
    case Stage::Done: return "hand-off complete";
    case Stage::Stopped: return "stopped";
    case Stage::ForcedUpdate: return "a forced app update is required";
  }
  return "";
}

class ProgressView {
 public:
  ProgressView(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}

  void Stage(Stage stage, const std::string& detail) {
    if (terminal_) {
      current_ = StageText(stage);
      return;
    }
    if (stage == Stage::Done) return;  // the summary line says it
    out_ << "vostre: " << StageText(stage) << (detail.empty() || stage == Stage::Stopped ? "" : ": " + detail) << "\n" << std::flush;
  }

  void Frame(const StartupRoad& road) {
    const int percent = static_cast<int>(std::floor(road.Bar().Value() * 100));
    if (terminal_) {
      constexpr int kWidth = 30;
      const int filled = percent * kWidth / 100;
      out_ << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] " << percent << "% " << current_
           << "\x1b[K" << std::flush;
    } else if (road.CurrentStage() == Stage::HandOff && percent / 25 > lastQuarter_) {
      lastQuarter_ = percent / 25;
      out_ << "vostre: hot-update progress " << lastQuarter_ * 25 << "%\n" << std::flush;
    }
  }

  void End() {
    if (terminal_) out_ << "\n" << std::flush;
  }

 private:
  std::ostream& out_;
  bool terminal_ = false;
  std::string current_;
  int lastQuarter_ = 0;
};

engine::tasks::Task<void> Show(const StartupRoad& road, ProgressView& view) {
  while (!road.Ended()) {
    view.Frame(road);
    co_await engine::tasks::NextFrame();
  }
  view.Frame(road);
}

AssetLoadModel ModeOf(const RunOptions& options) {
  const int mode = options.mode.value_or(options.cdnUrl.empty() ? 1 : 3);
  return mode == 1 ? AssetLoadModel::Singleton : mode == 2 ? AssetLoadModel::HotSingletonFix : AssetLoadModel::AllCDN;
}

}  // namespace

int RunRoad(const RunOptions& options, std::ostream& out, std::ostream& err, bool terminal) {
  const std::string content = options.contentDir.empty() ? std::string(VOSTRE_SAMPLE_CONTENT) : options.contentDir;
  if (!fs::is_directory(fs::path(content) / "Resources")) {
    err << "vostre: no content build at " << content << " (no Resources folder)\n";
    return kRoadStopped;
  }
  engine::Resources::SetRoot((fs::path(content) / "Resources").string());
  engine::Application::SetStreamingAssetsPath(content);
  engine::Application::SetPersistentDataPath(options.dataDir.empty() ? engine::Application::DefaultDataRoot() + "/PersistentData"
                                                                     : options.dataDir);
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  engine::PlayerPrefs::UseFileStore();
  MyDebuger::InitLogger(LogLevel::All);

  engine::World world(engine::ClockMode::Real);
  // The version settings of the content stand for the app build's; the mode and the content
  // network are this run's choice.
  engine::Ref<BrimelFrame::VersionInfo> version = BrimelFrame::VersionInfoSource::MVersionInfo();
  BrimelFrame::VersionPlatformInfo* platform = version ? version->GetCurPlatformInfo() : nullptr;
  if (!platform) {
    err << "vostre: the content's version settings have no record for this platform\n";
    return kRoadStopped;
  }
  platform->MAssetLoadModel = ModeOf(options);
  if (!options.cdnUrl.empty()) platform->CDNUrl = options.cdnUrl.ends_with('/') ? options.cdnUrl : options.cdnUrl + "/";

  // Made now that the built-in resources, and so the trust settings, are in place.
  runtime::hotrt::CurrentHotRuntime::Install(runtime::hotrt::CurrentHotRuntime::MakeNative());
  ScriptChannelLoginSuccess();

  // The first scene's canvases and cameras, for the views the hot module shows.
  BrimelFrame::UI::UISceneRoots::Create();
  ProgressView view(out, terminal);
  StartupRoad road([&](Stage stage, const std::string& detail) {
    view.Stage(stage, detail);
    if (stage == Stage::Done || stage == Stage::Stopped || stage == Stage::ForcedUpdate) world.Quit();
  });
  auto running = road.Run();
  auto showing = Show(road, view);
  if (!road.Ended()) world.RunSeconds(static_cast<float>(options.timeoutSeconds));
  view.End();

  if (road.Done()) {
    out << "vostre: hand-off complete after " << engine::Time::frameCount() << " frames\n";
    return kRoadComplete;
  }
  if (road.ForcedUpdate()) {
    err << "vostre: start-up stopped before the hand-off: a forced app update is required (" << road.Error() << ")\n";
    return kRoadStopped;
  }
  if (road.Stopped()) {
    err << "vostre: start-up stopped before the hand-off: " << road.Error() << "\n";
    return kRoadStopped;
  }
  err << "vostre: start-up did not complete within " << options.timeoutSeconds << " s (" << StageText(road.CurrentStage())
      << ")\n";
  return kRoadStopped;
}

}  // namespace vostre::app
