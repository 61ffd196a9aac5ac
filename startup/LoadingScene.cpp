#include "startup/LoadingScene.h"

#include "assets/VersionInfoSource.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "framework/MyDebuger.h"
#include "platform/MyChannelAdapter.h"

namespace BrimelFrame::Startup {

void LoadingScene::Awake() {
  engine::Application::SetRunInBackground(true);
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  // Without a platform record there is no address: the adapter is not asked, so it keeps its built-in
  // rules, and the set-up goes on.
  const engine::Ref<VersionInfo> version = VersionInfoSource::MVersionInfo();
  const VersionPlatformInfo* platform = version ? version->GetCurPlatformInfo() : nullptr;
  if (platform) {
    Platform::MyChannelAdapter::InitPurchApplyDatas(platform->CDNUrl + version->PackageName() + kPurchaseRulesFile);
  } else {
    MyDebuger::LogError("the version settings have no record for this platform: no purchase-report rules");
  }
  MyDebuger::InitLogger(LogLevel::NoLog);
  if (m_LoadingPanel) m_LoadingPanel->sceneObject()->SetActive(true);
}

}  // namespace BrimelFrame::Startup
