#include "startup/StartupRoad.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/VersionInfoSource.h"
#include "assets/hotload/HotAssembly.h"
#include "assets/abframe/ABManager.h"
#include "assets/abframe/ObjectManager.h"
#include "assets/abframe/ResourceManager.h"
#include "engine/app/Application.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "framework/MyDebuger.h"
#include "platform/MyChannelAdapter.h"
#include "startup/ForcedUpdateCheck.h"
#include "startup/HotContract.h"
#include "startup/HotContractCheck.h"
#include "startup/LoadingTexts.h"
#include "startup/StartupAnalytics.h"
#include "startup/StartupSound.h"
#include "support/lang/ToText.h"
#include "engine/tasks/FrameWait.h"

namespace vostre::app {

using BrimelFrame::ABFrame::ABManager;
using BrimelFrame::ABFrame::HotAssembly;
using BrimelFrame::ABFrame::ResourceManager;
using runtime::hotrt::HotValue;
using engine::tasks::Task;

void StartupRoad::Enter(Stage stage, const std::string& detail) {
  stage_ = stage;
  if (onStage_) onStage_(stage, detail);
}

void StartupRoad::Stop(const std::string& error) {
  error_ = error;
  MyDebuger::LogError("start-up stopped before the hand-off: " + error);
  Enter(Stage::Stopped, error);
}

Task<void> StartupRoad::Run() {
  frames_ = Frames();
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
}

void StartupRoad::OnUseLoginPanelBtnClick(float realTime, const engine::Ref<engine::Image>& buttonImage) {
  if (taps_.Tap(HiddenTaps::Button::LoginPanel, realTime) && buttonImage) buttonImage->SetColor(engine::Color::White());
}

bool StartupRoad::UpdateCheckNetWork() {
  using BrimelFrame::Startup::TipType;
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    if (tipPage_) tipPage_->Show(TipType::Offline, nullptr, nullptr);
    return true;
  }
  if (tipPage_ && tipPage_->mTipType() == TipType::Offline) tipPage_->Hide();
  return false;
}

void StartupRoad::UpdateLoadingProgress() {
  const float deltaTime = engine::Time::deltaTime();
  if (!loadingPanel_) {
    bar_.SimulatedStep(deltaTime);
    return;
  }
  if (!hasClickStart_ || !progressMethod_ || barFull_) return;
  const HotValue value = progressMethod_->Invoke(loadingPanel_, {});
  if (std::holds_alternative<float>(value)) {
    hotProgress_ = std::get<float>(value);
  } else {
    // Once: the same answer would be logged every frame for the rest of the run.
    if (!progressNotFloatLogged_) MyDebuger::LogError(std::string(HotContract::kGetConfigLoaderProgress) + " gave no float: counted as 0");
    progressNotFloatLogged_ = true;
    hotProgress_ = 0;
  }
  if (!bar_.HotStep(deltaTime, hotProgress_, progressCurve_)) return;
  barFull_ = true;
  if (preloader_) preloader_->SetCanChangScene(true);
}

Task<void> StartupRoad::Frames() {
  // At a forced update only the app-update panel works on, so the frames go on for it.
  while (!Done() && !Stopped()) {
    if (!UpdateCheckNetWork()) UpdateLoadingProgress();
    if (updatePanel_) updatePanel_->UpdateShow();
    co_await engine::tasks::NextFrame();
  }
}

Task<void> StartupRoad::Steps() {
  // The rules are fetched beside everything else; without a platform record there is no address,
  // and the screen goes on without them.
  const engine::Ref<BrimelFrame::VersionInfo> version = BrimelFrame::VersionInfoSource::MVersionInfo();
  const BrimelFrame::VersionPlatformInfo* platform = version ? version->GetCurPlatformInfo() : nullptr;
  if (version) versionText_ = VersionText(*version);
  if (platform) {
    resText_ = ResText(*platform);
    BrimelFrame::Platform::MyChannelAdapter::InitPurchApplyDatas(platform->CDNUrl + version->PackageName() + kPurchaseRulesFile);
  } else {
    MyDebuger::LogError("the version settings have no record for this platform: no purchase-report rules");
  }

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

  resText_ += ResTextVersion(ABManager::ABMD5Version());
  MyDebuger::Log("OnGetAssetBundle====");
  StartupAnalytics::TrackAndFlush(kCatalogueEvent);
  ResourceManager::Instance()->Init();
  BrimelFrame::ABFrame::ObjectManager::Instance()->Init();
  startupSound_ = StartupSound::Play();
  preloader_.emplace();
  preloader_->PreLoadAssets();
  if (updatePanel_) {
    error_ = "installed bundle code " + std::to_string(version ? version->BundleVersionCode : 0);
    Enter(Stage::ForcedUpdate, error_);
    co_return;
  }
  // Not awaited: the hand-off below waits for the list to empty.
  imageTask_ = images_.LoadWebGLMetadataDLL();

  Enter(Stage::Assembly);
  const bool loaded = co_await HotAssembly::LoadAssembly(std::string(HotContract::kAssemblyName));
  if (!loaded || !HotAssembly::MAssemblie()) {
    Stop("the hot-update module " + std::string(HotContract::kAssemblyName) + " could not be loaded (see the log)");
    co_return;
  }
  HotContractCheck::Report(*HotAssembly::MAssemblie());
  hasClickStart_ = true;

  Enter(Stage::Database);
  const std::string databasePath(HotContract::kConfigDatabasePath);
  engine::Ref<engine::TextAsset> database = co_await ResourceManager::Instance()->LoadResource<engine::TextAsset>(databasePath);
  if (!database) MyDebuger::LogError("LoadHotConfig not found assets");
  // The images are not awaited, but one that raises would never leave the list: its failure is
  // raised here instead.
  while (!images_.MDllPaths.empty()) {
    if (imageTask_.IsFaulted()) imageTask_.Result();
    co_await engine::tasks::NextFrame();
  }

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
  init->Invoke(loadingPanel_, std::vector<HotValue>{std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end())});
  MyDebuger::Log("hand-off to " + std::string(HotContract::kLoadingPanel));
  Enter(Stage::HandOff);

  const auto* progress =
      co_await HotAssembly::GetMethod(std::string(HotContract::kLoadingPanel), std::string(HotContract::kGetConfigLoaderProgress));
  if (!progress) {
    Stop("the module's LoadingPanel has no " + std::string(HotContract::kGetConfigLoaderProgress));
    co_return;
  }
  progressMethod_ = progress;
  while (!barFull_) co_await engine::tasks::NextFrame();
  co_await startupSound_;
  Enter(Stage::Done);
}

}  // namespace vostre::app
