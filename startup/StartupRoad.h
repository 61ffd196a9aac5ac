#pragma once
// The start-up road as the loading screen (LoadingPanel) drives it: at the screen's start the
// catalogue and the update information are asked for (the update information may start analytics
// and, for a forced update, the app-update panel); once the catalogue is in, the resource cache and
// instance pool, the audio table and the start-up sound, the main scene's held load; a forced update
// ends the road here; AOT images registered last first without being awaited; the hot-update
// assembly awaited; the configuration database loaded; the hand-off to the hot LoadingPanel once
// every image is done. Each frame of the screen the bar steps (a simulated fill, then the hot
// progress) unless the device is offline; once the bar is full the scene change is granted and the
// road is done when the main scene is active. The screen's frames go on after that, as the first
// scene stays loaded.
// Stages are reported through a callback so the program can show them.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/CDNABUpdateInfo.h"
#include "assets/hotload/MetaDllLoadInfo.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "runtime/hotrt/HotModule.h"
#include "runtime/hotrt/HotValue.h"
#include "startup/HiddenTaps.h"
#include "startup/LoadingProgress.h"
#include "startup/MainAppUpdatePanel.h"
#include "startup/PreLoadAssetBundleAsync.h"
#include "startup/TipPage.h"

namespace vostre::app {

// What of the loading screen the road writes to; any part may be missing.
struct LoadingScreenParts {
  engine::Ref<BrimelFrame::Startup::TipPage> tipPage;
  engine::Ref<engine::Button> startButton;
  engine::Ref<engine::SceneObject> loadingPage;
  engine::Ref<engine::Text> versionText;
  engine::Ref<engine::Text> resText;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> progressText;
  // Maps the seconds since the hand-off to a factor on the hot progress.
  engine::AnimationCurve progressCurve = engine::AnimationCurve::Constant(0, 1, 1);
};

class StartupRoad {
 public:
  enum class Stage { Catalogue, Assembly, Database, HandOff, SceneChange, Done, Stopped, ForcedUpdate };
  static constexpr const char* kCatalogueEvent = "wx_ABgetconfig_success";
  static constexpr const char* kConfigTimer = "LoadAssetBundleConfig";
  static constexpr const char* kConsoleWindowsAssembly = "libvostre";
  using StageCallback = std::function<void(Stage stage, const std::string& detail)>;

  explicit StartupRoad(StageCallback onStage = nullptr) : onStage_(std::move(onStage)) {}
  ~StartupRoad() { *alive_ = false; }
  StartupRoad(const StartupRoad&) = delete;
  StartupRoad& operator=(const StartupRoad&) = delete;

  void SetStageCallback(StageCallback onStage) { onStage_ = std::move(onStage); }
  void SetScreen(LoadingScreenParts parts) { screen_ = std::move(parts); }
  // The screen's wake-up: the build text, and the content text when there is a platform record.
  void InitPanelShow();

  // Runs the road from the screen's start; completes at Done, Stopped or ForcedUpdate, never with a
  // failure: a task of the road that fails (the road's own steps, or the image registrations it
  // does not await) stops it with the failure's text. The road object must outlive the task.
  engine::tasks::Task<void> Run();
  // The screen's per-frame work: the offline notice, the bar, the app-update panel.
  void Frame();

  bool Done() const { return stage_ == Stage::Done; }
  bool Stopped() const { return stage_ == Stage::Stopped; }
  // The app-update panel is up: the road ends before the hot-update code, the panel works on.
  bool ForcedUpdate() const { return stage_ == Stage::ForcedUpdate; }
  bool Ended() const { return Done() || Stopped() || ForcedUpdate(); }
  Stage CurrentStage() const { return stage_; }
  // Why the road stopped; at a forced update, the installed build it found too old.
  const std::string& Error() const { return error_; }
  // The hot progress, 0 before the hand-off.
  float HotProgress() const { return hotProgress_; }
  const LoadingProgress& Bar() const { return bar_; }
  // The build and content texts; the content one stays empty without a platform record.
  const std::string& MVersionTxt() const { return versionText_; }
  const std::string& MResTxt() const { return resText_; }
  BrimelFrame::ABFrame::MainAppUpdatePanel* UpdatePanel() const { return updatePanel_.get(); }
  const std::optional<BrimelFrame::ABFrame::PreLoadAssetBundleAsync>& Preloader() const { return preloader_; }
  bool HasClickStart() const { return hasClickStart_; }
  // The hidden switches, at the real time of the tap: the log button's turns full logging and the
  // developer console on; the login-panel button's turns its image white.
  void OnLogBtnClick(float realTime);
  void OnUseLoginPanelBtnClick(float realTime, const engine::Ref<engine::Image>& buttonImage);
  // What the hidden start button would do; the road does it itself once the module is in.
  void OnStartBtnClick();
  // The update information's handling, also when it arrives after the catalogue.
  void OnGetCDNUpdateInfo(const std::optional<BrimelFrame::ABFrame::CDNABUpdateInfo>& info);
  const BrimelFrame::ABFrame::MetaDllLoadInfo& Images() const { return images_; }

 private:
  engine::tasks::Task<void> Steps();
  engine::tasks::Task<bool> LoadAssembly();
  engine::tasks::Task<void> AwaitMainScene();
  // True while offline: the bar holds and the offline notice shows.
  bool UpdateCheckNetWork();
  void UpdateLoadingProgress();
  void ShowBar();
  void SetResText(const std::string& text);
  void Enter(Stage stage, const std::string& detail = {});
  void Stop(const std::string& error);

  StageCallback onStage_;
  LoadingScreenParts screen_;
  Stage stage_ = Stage::Catalogue;
  std::string error_;
  float hotProgress_ = 0;
  BrimelFrame::ABFrame::MetaDllLoadInfo images_;
  engine::tasks::Task<void> imageTask_;
  engine::tasks::Task<void> startupSound_;
  runtime::hotrt::HotObjectPtr loadingPanel_;
  const runtime::hotrt::HotMethod* progressMethod_ = nullptr;
  bool hasClickStart_ = false;
  bool handedOff_ = false;
  bool barFull_ = false;
  bool progressNotFloatLogged_ = false;
  bool hasPlatform_ = false;
  std::string versionText_;
  std::string resText_;
  LoadingProgress bar_;
  HiddenTaps taps_;
  std::unique_ptr<BrimelFrame::ABFrame::MainAppUpdatePanel> updatePanel_;
  std::optional<BrimelFrame::ABFrame::PreLoadAssetBundleAsync> preloader_;
  // The update information may come after the road ended; its callback checks this first.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vostre::app
