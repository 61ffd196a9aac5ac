#pragma once
// The start-up road as the loading screen drives it: the purchase-report rules fetched; catalogue and
// update information (which may start analytics and, for a forced update, the app-update panel);
// resource cache and instance pool; the audio table and the start-up sound, awaited at the end; the
// main scene's held load; a forced update ends the road here; AOT images registered last first
// without being awaited; the hot-update assembly awaited; the configuration database loaded; the
// hand-off to the hot LoadingPanel once every image is done. Each frame the bar steps (a simulated
// fill, then the hot progress) unless the device is offline; the road is done once the bar is full
// and the scene change is granted.
// Stages are reported through a callback so the program can show them.

#include <functional>
#include <memory>
#include <string>

#include "assets/CDNABUpdateInfo.h"
#include "assets/hotload/MetaDllLoadInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "startup/HiddenTaps.h"
#include "startup/LoadingProgress.h"
#include "startup/MainAppUpdatePanel.h"
#include "startup/PreLoadAssetBundleAsync.h"
#include "startup/TipPage.h"
#include "runtime/hotrt/HotModule.h"
#include "runtime/hotrt/HotValue.h"
#include "engine/tasks/Task.h"

namespace vostre::app {

class StartupRoad {
 public:
  enum class Stage { Catalogue, Assembly, Database, HandOff, Done, Stopped, ForcedUpdate };
  static constexpr const char* kPurchaseRulesFile = "/AppFlyerReportControl.json";
  static constexpr const char* kCatalogueEvent = "wx_ABgetconfig_success";
  using StageCallback = std::function<void(Stage stage, const std::string& detail)>;

  explicit StartupRoad(StageCallback onStage) : onStage_(std::move(onStage)) {}
  ~StartupRoad() { *alive_ = false; }
  StartupRoad(const StartupRoad&) = delete;
  StartupRoad& operator=(const StartupRoad&) = delete;

  // Runs the road; completes at Done, Stopped or ForcedUpdate, never with a failure: a task of the road that fails
  // (the road's own steps, or the image registrations it does not await) stops it with the
  // failure's text. The road object must outlive the task.
  engine::tasks::Task<void> Run();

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
  const BrimelFrame::ABFrame::MainAppUpdatePanel* UpdatePanel() const { return updatePanel_.get(); }
  // The page the offline notice shows on; without one an offline spell only holds the bar.
  void SetTipPage(engine::Ref<BrimelFrame::Startup::TipPage> page) { tipPage_ = std::move(page); }
  // The hidden switches, at the real time of the tap: the log button's turns full logging on; the
  // login-panel button's turns its image white.
  void OnLogBtnClick(float realTime);
  void OnUseLoginPanelBtnClick(float realTime, const engine::Ref<engine::Image>& buttonImage);
  // The update information's handling, also when it arrives after the catalogue.
  void OnGetCDNUpdateInfo(const std::optional<BrimelFrame::ABFrame::CDNABUpdateInfo>& info);
  const BrimelFrame::ABFrame::MetaDllLoadInfo& Images() const { return images_; }

 private:
  engine::tasks::Task<void> Steps();
  // The loading screen's per-frame work, until the road is done or stopped.
  engine::tasks::Task<void> Frames();
  // True while offline: the bar holds and the offline notice shows.
  bool UpdateCheckNetWork();
  void UpdateLoadingProgress();
  void Enter(Stage stage, const std::string& detail = {});
  void Stop(const std::string& error);

  StageCallback onStage_;
  Stage stage_ = Stage::Catalogue;
  std::string error_;
  float hotProgress_ = 0;
  BrimelFrame::ABFrame::MetaDllLoadInfo images_;
  engine::tasks::Task<void> imageTask_;
  engine::tasks::Task<void> startupSound_;
  engine::tasks::Task<void> frames_;
  runtime::hotrt::HotObjectPtr loadingPanel_;
  const runtime::hotrt::HotMethod* progressMethod_ = nullptr;
  bool hasClickStart_ = false;
  bool barFull_ = false;
  bool progressNotFloatLogged_ = false;
  std::string versionText_;
  std::string resText_;
  LoadingProgress bar_;
  HiddenTaps taps_;
  engine::AnimationCurve progressCurve_ = engine::AnimationCurve::Constant(0, 1, 1);
  std::unique_ptr<BrimelFrame::ABFrame::MainAppUpdatePanel> updatePanel_;
  std::optional<BrimelFrame::ABFrame::PreLoadAssetBundleAsync> preloader_;
  engine::Ref<BrimelFrame::Startup::TipPage> tipPage_;
  // The update information may come after the road ended; its callback checks this first.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vostre::app
