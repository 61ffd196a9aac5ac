#include "startup/StartupRoad.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/hotload/HotAssembly.h"
#include "assets/abframe/ABManager.h"
#include "assets/abframe/ObjectManager.h"
#include "assets/abframe/ResourceManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/MyDebuger.h"
#include "startup/HotContract.h"
#include "startup/HotContractCheck.h"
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

Task<void> StartupRoad::Steps() {
  Enter(Stage::Catalogue);
  // Shared with the manager, which keeps the callback of a refused catalogue after the road ended.
  auto catalogueIn = std::make_shared<bool>(false);
  ABManager::Instance()->LoadAssetBundleConfig([catalogueIn] { *catalogueIn = true; });
  ABManager::Instance()->GetCDNUpdateInfo([](std::optional<BrimelFrame::ABFrame::CDNABUpdateInfo> info) {
    const bool open = info && info->OpenUpdateData;
    const bool main = info && info->UseMainUpdate;
    engine::Log::Info(" OpenUpdateData " + support::lang::ToText(open) + " UseMainUpdate " + support::lang::ToText(main));
  });
  while (!*catalogueIn && ABManager::Instance()->CatalogueRefusal().empty()) co_await engine::tasks::NextFrame();
  if (!*catalogueIn) {
    Stop(ABManager::Instance()->CatalogueRefusal());
    co_return;
  }

  MyDebuger::Log("OnGetAssetBundle====");
  ResourceManager::Instance()->Init();
  BrimelFrame::ABFrame::ObjectManager::Instance()->Init();
  startupSound_ = StartupSound::Play();
  // Not awaited: the hand-off below waits for the list to empty.
  imageTask_ = images_.LoadWebGLMetadataDLL();

  Enter(Stage::Assembly);
  const bool loaded = co_await HotAssembly::LoadAssembly(std::string(HotContract::kAssemblyName));
  if (!loaded || !HotAssembly::MAssemblie()) {
    Stop("the hot-update module " + std::string(HotContract::kAssemblyName) + " could not be loaded (see the log)");
    co_return;
  }
  HotContractCheck::Report(*HotAssembly::MAssemblie());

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
  while (true) {
    const HotValue value = progress->Invoke(loadingPanel_, {});
    hotProgress_ = std::holds_alternative<float>(value) ? std::get<float>(value) : 0.0f;
    if (hotProgress_ >= 1) break;
    co_await engine::tasks::NextFrame();
  }
  co_await startupSound_;
  Enter(Stage::Done);
}

}  // namespace vostre::app
