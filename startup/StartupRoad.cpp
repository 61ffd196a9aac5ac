/*
 * Drives the loading screen from the asset catalogue to the active main scene with two flows that
 * meet in shared members. Steps is a coroutine that works through the loads in order, while Frame,
 * called by the screen, moves the bar and watches the network. Steps publishes loadingPanel_ and
 * then progressMethod_, which switches the bar from the simulated fill to the hot progress; Frame
 * answers with barFull_, on which Steps waits before the scene change. An early end goes through
 * Stop, apart from a forced update, and Run turns an exception into such a stop.
 */
#include "startup/StartupRoad.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/VersionInfoSource.h"
#include "assets/abframe/ABManager.h"
#include "assets/abframe/ObjectManager.h"
#include "assets/abframe/ResourceManager.h"
#include "assets/hotload/HotAssembly.h"
#include "engine/app/Application.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/FrameWait.h"
#include "framework/MyDebuger.h"
#include "runtime/sdk/DeveloperConsole.h"
#include "startup/ForcedUpdateCheck.h"
#include "startup/HotContract.h"
#include "startup/HotContractCheck.h"
#include "startup/LoadingTexts.h"
#include "startup/StartupAnalytics.h"
#include "startup/StartupSound.h"
#include "support/lang/ToText.h"

namespace vostre::app {

using BrimelFrame::ABFrame::ABManager;
using BrimelFrame::ABFrame::HotAssembly;
using BrimelFrame::ABFrame::PreLoadAssetBundleAsync;
using BrimelFrame::ABFrame::ResourceManager;
using engine::tasks::Task;
using runtime::hotrt::HotValue;

void StartupRoad::Enter(Stage stage, const std::string& detail) {
  stage_ = stage;
  if (onStage_) onStage_(stage, detail);
}

// Only records and reports: the calling coroutine still has to return by itself. error_ is set
// before Enter so that the stage callback can already read Error().
void StartupRoad::Stop(const std::string& error) {
  error_ = error;
  MyDebuger::LogError(std::string(handedOff_ ? "start-up stopped after the hand-off: " : "start-up stopped before the hand-off: ") +
                      error);
  Enter(Stage::Stopped, error);
}

// hasPlatform_ is decided here and read by Steps, so this has to run before the catalogue arrives
// for the content version to be appended to the text.
void StartupRoad::InitPanelShow() {
  if (screen_.startButton) screen_.startButton->sceneObject()->SetActive(false);
  const engine::Ref<BrimelFrame::VersionInfo> version = BrimelFrame::VersionInfoSource::MVersionInfo();
  if (!version) return;
  versionText_ = VersionText(*version);
  if (screen_.versionText) screen_.versionText->SetText(versionText_);
  const BrimelFrame::VersionPlatformInfo* platform = version->GetCurPlatformInfo();
  // Without a record the content text keeps what the scene gave it.
  hasPlatform_ = platform != nullptr;
  if (platform) SetResText(ResText(*platform));
}

void StartupRoad::SetResText(const std::string& text) {
  resText_ = text;
  if (screen_.resText) screen_.resText->SetText(resText_);
}

Task<void> StartupRoad::Run() {
  // Stays empty when Steps returns normally, also after its own Stop, so the first error is not
  // overwritten by a second stop.
  std::optional<std::string> failure;
  try {
    co_await Steps();
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "unknown exception";
  }
  if (failure) Stop("a start-up task failed: " + *failure);
}

// Analytics and the forced update are judged separately, so either flag works without the other.
// Steps tests updatePanel_ once, after starting the preload; a reply that comes later opens the
// panel and leaves the road running.
void StartupRoad::OnGetCDNUpdateInfo(const std::optional<BrimelFrame::ABFrame::CDNABUpdateInfo>& info) {
  if (!info) return;
  engine::Log::Info(" OpenUpdateData " + support::lang::ToText(info->OpenUpdateData) + " UseMainUpdate " +
                    support::lang::ToText(info->UseMainUpdate));
  if (info->OpenUpdateData) StartupAnalytics::OpenWXAnalyticsLog();
  if (!info->UseMainUpdate || updatePanel_) return;
  const engine::Ref<BrimelFrame::VersionInfo> version = BrimelFrame::VersionInfoSource::MVersionInfo();
  if (!version || !ForcedUpdateCheck::Due(*info, version->BundleVersionCode)) return;
  updatePanel_ = ForcedUpdateCheck::Open(*info);
}

void StartupRoad::OnLogBtnClick(float realTime) {
  if (!taps_.Tap(HiddenTaps::Button::Log, realTime)) return;
  MyDebuger::InitLogger(LogLevel::All);
  engine::Log::Info("OnLogBtnClick");
  runtime::sdk::DeveloperConsole::Init(true, kConsoleWindowsAssembly);
}

void StartupRoad::OnUseLoginPanelBtnClick(float realTime, const engine::Ref<engine::Image>& buttonImage) {
  if (taps_.Tap(HiddenTaps::Button::LoginPanel, realTime) && buttonImage) buttonImage->SetColor(engine::Color::White());
}

void StartupRoad::OnStartBtnClick() {
  hasClickStart_ = true;
  if (screen_.startButton) screen_.startButton->sceneObject()->SetActive(false);
  if (screen_.loadingPage) screen_.loadingPage->SetActive(true);
}

// Asked anew each frame, so the notice goes away by itself once the device is reachable again.
// Only the bar is held back: Steps keeps loading, but cannot pass its wait for barFull_ meanwhile.
bool StartupRoad::UpdateCheckNetWork() {
  using BrimelFrame::Startup::TipType;
  const engine::Ref<BrimelFrame::Startup::TipPage>& tipPage = screen_.tipPage;
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    if (tipPage) tipPage->Show(TipType::Offline, nullptr, nullptr);
    return true;
  }
  // Hides only its own notice; a tip of another type stays up.
  if (tipPage && tipPage->mTipType() == TipType::Offline) tipPage->Hide();
  return false;
}

void StartupRoad::ShowBar() {
  if (screen_.slider) screen_.slider->SetValue(bar_.Value());
  if (screen_.progressText && screen_.progressText->text() != bar_.Text()) screen_.progressText->SetText(bar_.Text());
}

// Works in three phases. Until loadingPanel_ is set, the bar fills by simulation until it reaches
// kSimulatedShare; from then until progressMethod_ is known it stands still; after that the hot
// panel is asked for its progress each frame, also once the bar is full.
void StartupRoad::UpdateLoadingProgress() {
  const float deltaTime = engine::Time::deltaTime();
  if (!loadingPanel_) {
    if (bar_.SimulatedFill() < LoadingProgress::kSimulatedShare) {
      bar_.SimulatedStep(deltaTime);
      ShowBar();
    }
    return;
  }
  if (!hasClickStart_ || !progressMethod_) return;
  const HotValue value = progressMethod_->Invoke(loadingPanel_, {});
  if (std::holds_alternative<float>(value)) {
    hotProgress_ = std::get<float>(value);
  } else {
    // Once: the same answer would be logged every frame for the rest of the run.
    if (!progressNotFloatLogged_) MyDebuger::LogError(std::string(HotContract::kGetConfigLoaderProgress) + " gave no float: counted as 0");
    progressNotFloatLogged_ = true;
    hotProgress_ = 0;
  }
  const bool full = bar_.HotStep(deltaTime, hotProgress_, screen_.progressCurve);
  ShowBar();
  if (!full) return;
  barFull_ = true;
  if (preloader_) preloader_->SetCanChangScene(true);
}

void StartupRoad::Frame() {
  if (!UpdateCheckNetWork()) UpdateLoadingProgress();
  // Outside the network test, so the update panel keeps being served while the bar is held.
  if (updatePanel_) updatePanel_->UpdateShow();
}

Task<bool> StartupRoad::LoadAssembly() {
  const float startedAt = engine::Time::realtimeSinceStartup();
  const bool loaded = co_await HotAssembly::LoadAssembly(std::string(HotContract::kAssemblyName));
  engine::Log::Info("HotMain LoadHotConfig LoadAssembly take time " +
                    support::lang::ToText(engine::Time::realtimeSinceStartup() - startedAt));
  co_return loaded;
}

Task<void> StartupRoad::Steps() {
  MyDebuger::LogTime(kConfigTimer);
  Enter(Stage::Catalogue);
  // Shared with the manager, which keeps the callback of a refused catalogue after the road ended.
  auto catalogueIn = std::make_shared<bool>(false);
  ABManager::Instance()->LoadAssetBundleConfig([catalogueIn] { *catalogueIn = true; });
  ABManager::Instance()->GetCDNUpdateInfo(
      [this, alive = alive_](std::optional<BrimelFrame::ABFrame::CDNABUpdateInfo> info) {
        if (*alive) OnGetCDNUpdateInfo(info);
      });
  while (!*catalogueIn && ABManager::Instance()->CatalogueRefusal().empty()) co_await engine::tasks::NextFrame();
  if (!*catalogueIn) {
    Stop(ABManager::Instance()->CatalogueRefusal());
    co_return;
  }

  // The content text is the scene's own without a platform record; the version is added to it only.
  if (hasPlatform_) SetResText(resText_ + ResTextVersion(ABManager::ABMD5Version()));
  MyDebuger::Log("OnGetAssetBundle====");
  // Before the update information has started analytics this is only held, and it is sent on if
  // they start later.
  StartupAnalytics::TrackAndFlush(kCatalogueEvent);
  ResourceManager::Instance()->Init();
  BrimelFrame::ABFrame::ObjectManager::Instance()->Init();
  // Kept in a member and awaited only after the bar is full, so that reading the audio table does
  // not hold up the loads below.
  startupSound_ = StartupSound::Play();
  preloader_.emplace();
  // Set before PreLoadAssets so that the end of the preload cannot come first. The lambda captures
  // nothing, so it does not depend on the road object.
  preloader_->SetPreloadEndReport([](float preloadTime) {
    if (!StartupAnalytics::MHasInitUpdateData()) return;
    StartupAnalytics::TrackAndFlush(PreLoadAssetBundleAsync::kPreloadEndEvent,
                                    std::string("{\"") + PreLoadAssetBundleAsync::kPreloadTimeProperty +
                                        "\":" + support::lang::ToText(preloadTime) + "}");
  });
  preloader_->PreLoadAssets();
  if (updatePanel_) {
    const engine::Ref<BrimelFrame::VersionInfo> version = BrimelFrame::VersionInfoSource::MVersionInfo();
    // Not through Stop, as this end counts as ForcedUpdate and not as Stopped; error_ carries the
    // installed code, or 0 without version information.
    error_ = "installed bundle code " + std::to_string(version ? version->BundleVersionCode : 0);
    Enter(Stage::ForcedUpdate, error_);
    co_return;
  }
  // Not awaited: the hand-off below waits for the list to empty.
  imageTask_ = images_.LoadWebGLMetadataDLL();

  Enter(Stage::Assembly);
  const bool loaded = co_await LoadAssembly();
  if (!loaded || !HotAssembly::MAssemblie()) {
    Stop("the hot-update module " + std::string(HotContract::kAssemblyName) + " could not be loaded (see the log)");
    co_return;
  }
  HotContractCheck::Report(*HotAssembly::MAssemblie());

  Enter(Stage::Database);
  const std::string databasePath(HotContract::kConfigDatabasePath);
  const float databaseAsked = engine::Time::realtimeSinceStartup();
  auto databaseLoad = ResourceManager::Instance()->LoadResource<engine::TextAsset>(databasePath);
  // The start step runs by itself once the module is in; the database loads meanwhile.
  OnStartBtnClick();
  engine::Ref<engine::TextAsset> database = co_await databaseLoad;
  engine::Log::Info("HotMain LoadHotConfig Load ConfigDatabase take time " +
                    support::lang::ToText(engine::Time::realtimeSinceStartup() - databaseAsked));
  // Logged at once but acted on later: if the module also lacks the LoadingPanel, that becomes the
  // reason for the stop.
  if (!database) MyDebuger::LogError("LoadHotConfig not found assets");
  // The images are not awaited, but one that raises would never leave the list: its failure is
  // raised here instead.
  while (!images_.MDllPaths.empty()) {
    if (imageTask_.IsFaulted()) imageTask_.Result();
    co_await engine::tasks::NextFrame();
  }

  // From this assignment on Frame leaves the simulated fill, also when one of the checks below
  // stops the road.
  loadingPanel_ = HotAssembly::GetInstance(HotContract::kLoadingPanel);
  if (!loadingPanel_) {
    Stop("the module has no " + std::string(HotContract::kLoadingPanel));
    co_return;
  }
  if (!database) {
    Stop("the configuration database " + databasePath + " is missing");
    co_return;
  }
  const auto* init = co_await HotAssembly::GetMethod(std::string(HotContract::kLoadingPanel), std::string(HotContract::kInitLoadingPanel));
  if (!init) {
    Stop("the module's LoadingPanel has no " + std::string(HotContract::kInitLoadingPanel));
    co_return;
  }
  const std::string& bytes = database->Bytes();
  // Copies the text asset's bytes into a shared byte vector, so the argument given to the hot code
  // does not point into the asset.
  init->Invoke(loadingPanel_, std::vector<HotValue>{std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end())});
  // Set after the call returns: an exception thrown by it is still reported as a stop before the
  // hand-off.
  handedOff_ = true;
  MyDebuger::Log("hand-off to " + std::string(HotContract::kLoadingPanel));
  Enter(Stage::HandOff);

  const auto* progress =
      co_await HotAssembly::GetMethod(std::string(HotContract::kLoadingPanel), std::string(HotContract::kGetConfigLoaderProgress));
  if (!progress) {
    Stop("the module's LoadingPanel has no " + std::string(HotContract::kGetConfigLoaderProgress));
    co_return;
  }
  // Frame takes a null here as not ready yet. Publishing the method lets the bar become full, and
  // since only Frame sets barFull_, the wait below needs the screen to keep calling it.
  progressMethod_ = progress;
  while (!barFull_) co_await engine::tasks::NextFrame();
  co_await startupSound_;
  co_await AwaitMainScene();
}

// Only watches the load, which the preloader holds and UpdateLoadingProgress has released by
// granting the scene change. It needs preloader_ to be filled, as Steps does long before this
// call.
Task<void> StartupRoad::AwaitMainScene() {
  const std::string scene = PreLoadAssetBundleAsync::kMainSceneName;
  Enter(Stage::SceneChange, scene);
  const std::shared_ptr<engine::SceneLoadOperation> load = preloader_->asyncOperation();
  if (!load) {
    Stop("the main scene " + scene + " is not in the build");
    co_return;
  }
  while (!load->isDone()) co_await engine::tasks::NextFrame();
  // A finished load can still have no scene, so isDone alone does not count as success.
  if (!load->scene()) {
    Stop("the main scene " + scene + " could not be built (see the log)");
    co_return;
  }
  MyDebuger::Log("scene " + scene + " active");
  Enter(Stage::Done, scene);
}

}  // namespace vostre::app
