#include "startup/LoadingPanel.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/PhaseHooks.h"
#include "engine/core/RunningWorld.h"
#include "engine/core/Time.h"
#include "framework/MyDebuger.h"
#include "runtime/sdk/DeveloperConsole.h"
#include "startup/StartupAnalytics.h"

namespace BrimelFrame::Startup {

bool LoadingPanel::MHasInitUpdateData() { return vostre::app::StartupAnalytics::MHasInitUpdateData(); }

void LoadingPanel::Awake() {
  m_sumTime = 0;
  // The panel holds its buttons, so their listeners hold it weakly: a Ref would keep both alive.
  const std::weak_ptr<LoadingPanel> self = engine::Ref<LoadingPanel>(this).Shared();
  const auto hook = [&self](const engine::Ref<engine::Button>& button, void (LoadingPanel::*click)()) {
    if (!button) return;
    button->onClick.AddListener([self, click] {
      if (const engine::Ref<LoadingPanel> panel(self.lock()); panel) (panel.Get()->*click)();
    });
  };
  hook(MLogBtn, &LoadingPanel::OnLogBtnClick);
  hook(MLoginPanelBtn, &LoadingPanel::OnUseLoginPanelBtnClick);
  hook(MStartBtn, &LoadingPanel::OnStartBtnClick);
  road_->SetScreen({m_TipPackage, MStartBtn, m_LoadingPage, MVersionTxt, MResTxt, m_LoadingSlider, m_progresstext, progressCurve});
  road_->InitPanelShow();
}

void LoadingPanel::OnEnable() {
  const engine::RunningWorld* world = engine::RunningWorld::Find();
  if (!world || guiHook_ != 0) return;
  // The immediate-mode GUI pass comes after the frame's rendering.
  guiHook_ = world->hooks().Add(engine::FramePhase::Render, [self = engine::Ref<LoadingPanel>(this)] {
    if (self && self->isActiveAndEnabled()) self->OnGUI();
  });
}

void LoadingPanel::OnDisable() {
  const engine::RunningWorld* world = engine::RunningWorld::Find();
  if (world && guiHook_ != 0) world->hooks().Remove(guiHook_);
  guiHook_ = 0;
}

// The road's tasks reach into the panel's road: the Ref held here keeps it in memory while they
// run, also when the panel is destroyed meanwhile.
engine::tasks::Task<void> LoadingPanel::Drive(engine::Ref<LoadingPanel> self) {
  vostre::app::StartupRoad& road = *self->road_;
  auto run = road.Run();
  co_await run;
}

void LoadingPanel::Start() { running_ = Drive(engine::Ref<LoadingPanel>(this)); }

void LoadingPanel::Update() { road_->Frame(); }

void LoadingPanel::OnGUI() { runtime::sdk::DeveloperConsole::Draw(); }

void LoadingPanel::OnDestroy() {
  MyDebuger::Log(kDestroyLog);
  engine::Resources::UnloadUnusedAssets();
}

void LoadingPanel::OnLogBtnClick() { road_->OnLogBtnClick(engine::Time::realtimeSinceStartup()); }

void LoadingPanel::OnUseLoginPanelBtnClick() {
  road_->OnUseLoginPanelBtnClick(engine::Time::realtimeSinceStartup(), MLoginPanelBtn ? MLoginPanelBtn->image() : engine::Ref<engine::Image>());
}

void LoadingPanel::OnStartBtnClick() { road_->OnStartBtnClick(); }

}  // namespace BrimelFrame::Startup
