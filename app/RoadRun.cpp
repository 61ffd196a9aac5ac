/*
 * Prepares the engine for a content build, loads the first scene, takes the start-up road from its
 * loading panel and runs the world for at most the given time. Stage changes arrive through a
 * callback that reports them and may quit the world, while a task redraws the progress each frame.
 * Afterwards the road's final state decides the closing line and the exit code. Paths, platform
 * and preferences are set before the world is made, and the version record is adjusted before the
 * first scene loads.
 */
#include "app/RoadRun.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <iomanip>
#include <sstream>
#include <string>

#include "app/ScriptedChannel.h"
#include "runtime/sdk/AppInstallTool.h"
#include "startup/LoadingPanel.h"
#include "startup/MainAppUpdatePanel.h"
#include "startup/StartupRoad.h"
#include "startup/StartupScenes.h"
#include "assets/AssetLoadModel.h"
#include "assets/VersionInfoSource.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/World.h"
#include "framework/MyDebuger.h"
#include "runtime/hotrt/CurrentHotRuntime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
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
    case Stage::SceneChange: return "the hot-update module is loaded; changing to the main scene";
    case Stage::Done: return "hand-off complete";
    case Stage::Stopped: return "stopped";
    case Stage::ForcedUpdate: return "a forced app update is required";
  }
  // The switch has no default, so a compiler that checks enums can point out a stage without a
  // text; this return covers a value outside the enum.
  return "";
}

// A frame count and the real time since start-up, as the run reports when it reached a point.
struct Moment {
  int64_t frame = 0;
  float seconds = 0;

  static Moment Now() { return {engine::Time::frameCount(), engine::Time::realtimeSinceStartup()}; }
  // The argument follows the frame number directly, so the caller supplies the blank: Text("
  // frames") gives "120 frames (2.00 s)" and Text("") gives "120 (2.00 s)".
  std::string Text(const char* frames) const {
    std::ostringstream text;
    text << frame << frames << " (" << std::fixed << std::setprecision(2) << seconds << " s)";
    return text.str();
  }
};

class ProgressView {
 public:
  ProgressView(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}

  // On a terminal the text is only stored and appears with the next Frame call; elsewhere it is
  // printed at once as a line of its own.
  void Stage(Stage stage, const std::string& detail) {
    if (terminal_) {
      current_ = StageText(stage);
      return;
    }
    if (stage == Stage::Done) return;  // the summary line says it
    // The detail of a stop is left out here because RunRoad prints the road's error on err at the
    // end.
    out_ << "vostre: " << StageText(stage) << (detail.empty() || stage == Stage::Stopped ? "" : ": " + detail) << "\n" << std::flush;
  }

  void Frame(const StartupRoad& road) {
    // Rounds down, so 99.9% shows as 99 and 100 appears only when the bar is full.
    const int percent = static_cast<int>(std::floor(road.Bar().Value() * 100));
    if (terminal_) {
      constexpr int kWidth = 30;
      // At 55% this gives 55 * 30 / 100 = 16 marks and 14 dots. The arithmetic relies on a bar
      // value between 0 and 1, since both counts must stay at 0 or above.
      const int filled = percent * kWidth / 100;
      // The carriage return overwrites the previous bar in place, and the escape sequence clears
      // the rest of the line, so a shorter stage text leaves no tail of a longer one.
      out_ << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] " << percent << "% " << current_
           << "\x1b[K" << std::flush;
    } else if (road.CurrentStage() == Stage::HandOff && percent / 25 > lastQuarter_) {
      // Whole quarters are compared, so 49% counts as 1 and 50% as 2, and no quarter is printed
      // twice. A jump from 20% to 80% prints only 75%.
      lastQuarter_ = percent / 25;
      out_ << "vostre: hot-update progress " << lastQuarter_ * 25 << "%\n" << std::flush;
    }
  }

  void End() {
    // The bar is drawn without a line break, so one is added before the closing lines.
    if (terminal_) out_ << "\n" << std::flush;
  }

 private:
  std::ostream& out_;
  bool terminal_ = false;
  std::string current_;
  int lastQuarter_ = 0;
};

// Keeps references to the road and the view, so both must outlive the task.
engine::tasks::Task<void> Show(const StartupRoad& road, ProgressView& view) {
  while (!road.Ended()) {
    view.Frame(road);
    co_await engine::tasks::NextFrame();
  }
  // The loop leaves without drawing the state that ended it, so that one is drawn here.
  view.Frame(road);
}

// An explicit mode wins over the one implied by the address: --cdn alone gives 3, --cdn with
// "--mode 2" gives 2, and neither gives 1. ParseCommandLine lets only 1 to 3 through; any other
// number would land in the last case.
AssetLoadModel ModeOf(const RunOptions& options) {
  const int mode = options.mode.value_or(options.cdnUrl.empty() ? 1 : 3);
  return mode == 1 ? AssetLoadModel::Singleton : mode == 2 ? AssetLoadModel::HotSingletonFix : AssetLoadModel::AllCDN;
}

// At a forced update with --accept-update: the player's tap on the panel's confirm button.
bool ConfirmUpdate(const StartupRoad& road) {
  const BrimelFrame::ABFrame::MainAppUpdatePanel* panel = road.UpdatePanel();
  const auto* view = panel ? panel->view() : nullptr;
  // With no panel, view or button there is nothing to confirm; the false answer makes the stage
  // callback quit the world instead of waiting for an install.
  if (!view || !view->m_NewVersioConfirm_Btn) return false;
  view->m_NewVersioConfirm_Btn->onClick.Invoke();
  return true;
}

// The last package the installer accepted in this run, or empty.
std::string InstalledPackage() {
  std::string path;
  for (const auto& install : runtime::sdk::AppInstallTool::Installs()) {
    if (install.accepted) path = install.path;
  }
  return path;
}

}  // namespace

int RunRoad(const RunOptions& options, std::ostream& out, std::ostream& err, bool terminal) {
  const std::string content = options.contentDir.empty() ? std::string(VOSTRE_SAMPLE_CONTENT) : options.contentDir;
  // Checked before the engine is touched, so a wrong folder returns with no engine setting
  // changed.
  if (!fs::is_directory(fs::path(content) / "Resources")) {
    err << "vostre: no content build at " << content << " (no Resources folder)\n";
    return kRoadStopped;
  }
  engine::Resources::SetRoot((fs::path(content) / "Resources").string());
  engine::Application::SetStreamingAssetsPath(content);
  // The default root gets a subfolder appended, whereas a folder given by the user is taken as it
  // stands.
  engine::Application::SetPersistentDataPath(options.dataDir.empty() ? engine::Application::DefaultDataRoot() + "/PersistentData"
                                                                     : options.dataDir);
  // Chosen before the version lookup below, which asks for the record of the current platform.
  engine::Application::SetPlatform(options.android ? engine::RuntimePlatform::Android : engine::RuntimePlatform::LinuxPlayer);
  engine::PlayerPrefs::UseFileStore();
  MyDebuger::InitLogger(LogLevel::All);

  engine::World world(engine::ClockMode::Real);
  // The version settings of the content stand for the app build's; the mode and the content
  // network are this run's choice.
  engine::Ref<BrimelFrame::VersionInfo> version = BrimelFrame::VersionInfoSource::MVersionInfo();
  // Missing version settings and a missing platform record both end as a null pointer, so one
  // check covers them.
  BrimelFrame::VersionPlatformInfo* platform = version ? version->GetCurPlatformInfo() : nullptr;
  if (!platform) {
    err << "vostre: the content's version settings have no record for this platform\n";
    return kRoadStopped;
  }
  platform->MAssetLoadModel = ModeOf(options);
  // Makes the address end in one slash if it had none, so "host/a" becomes "host/a/". Without
  // --cdn the address from the content stays in force.
  if (!options.cdnUrl.empty()) platform->CDNUrl = options.cdnUrl.ends_with('/') ? options.cdnUrl : options.cdnUrl + "/";

  // Made now that the built-in resources, and so the trust settings, are in place.
  runtime::hotrt::CurrentHotRuntime::Install(runtime::hotrt::CurrentHotRuntime::MakeNative());
  ScriptChannelLoginSuccess();

  // The first scene wakes inside the load: its set-up runs and the loading screen activates.
  BrimelFrame::Startup::StartupScenes::Register();
  engine::SceneManager::LoadScene(BrimelFrame::Startup::StartupScenes::kFirstScene);
  const auto panelObject = engine::SceneObject::Find(BrimelFrame::Startup::StartupScenes::kLoadingPanelPath);
  engine::Ref<BrimelFrame::Startup::LoadingPanel> panel;
  if (panelObject) panel = panelObject->GetComponent<BrimelFrame::Startup::LoadingPanel>();
  if (!panel) {
    err << "vostre: the first scene has no loading screen\n";
    return kRoadStopped;
  }
  StartupRoad& road = panel->road();
  ProgressView view(out, terminal);
  std::optional<Moment> handedOff;
  bool updateConfirmed = false;
  // The callback refers to locals of this function and may run only while they exist.
  road.SetStageCallback([&](Stage stage, const std::string& detail) {
    if (stage == Stage::HandOff) handedOff = Moment::Now();
    view.Stage(stage, stage == Stage::HandOff ? std::string() : detail);
    if (stage == Stage::ForcedUpdate && options.acceptUpdate) {
      updateConfirmed = ConfirmUpdate(road);
      if (updateConfirmed) return;  // the app quits once the package is installed
    }
    // Ends the run ahead of the time limit. HandOff and SceneChange are not in the list because
    // the road still has stages to go after them.
    if (stage == Stage::Done || stage == Stage::Stopped || stage == Stage::ForcedUpdate) world.Quit();
  });
  // Declared after view and therefore destroyed before it, which the references inside the task
  // need.
  auto showing = Show(road, view);
  world.RunSeconds(static_cast<float>(options.timeoutSeconds));
  view.End();

  if (handedOff) out << "vostre: handed off at frame " << handedOff->Text("") << "\n";
  // Completion is tested first, then the forced update, then a stop; what is left is a road that
  // had not ended when the run returned.
  if (road.Done()) {
    out << "vostre: hand-off complete after " << Moment::Now().Text(" frames") << "; "
        << BrimelFrame::ABFrame::PreLoadAssetBundleAsync::kMainSceneName << " active\n";
    return kRoadComplete;
  }
  if (road.ForcedUpdate()) {
    const std::string installed = InstalledPackage();
    // Success needs a confirmed panel, an accepted package and a quit request. After a
    // confirmation the stage callback returns without calling Quit, so the request has to come
    // from elsewhere.
    if (updateConfirmed && !installed.empty() && world.quitRequested()) {
      out << "vostre: app package " << installed << " handed to the installer; the app quit for the update\n";
      return kRoadComplete;
    }
    err << "vostre: start-up stopped before the hand-off: a forced app update is required (" << road.Error() << ")"
        << (updateConfirmed ? "; the package was not installed" : "") << "\n";
    return kRoadStopped;
  }
  if (road.Stopped()) {
    err << "vostre: start-up stopped " << (handedOff ? "after" : "before") << " the hand-off: " << road.Error() << "\n";
    return kRoadStopped;
  }
  err << "vostre: start-up did not complete within " << options.timeoutSeconds << " s (" << StageText(road.CurrentStage())
      << ")\n";
  return kRoadStopped;
}

}  // namespace vostre::app
