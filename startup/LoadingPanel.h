#pragma once
// The loading screen of the first scene: its wake-up writes the build and content texts and hooks
// its three buttons, its start sets the start-up road going, each frame it runs the road's screen
// work (offline notice, bar, app-update panel), and its immediate-mode GUI pass draws the developer
// console. Its object is inactive in the scene until LoadingScene activates it. It stays alive after
// the hand-off, as the first scene stays loaded. The references are set in the scene.

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "startup/StartupRoad.h"
#include "startup/TipPage.h"

namespace BrimelFrame::Startup {

class LoadingPanel : public engine::Behaviour {
 public:
  // Bus messages of the channel SDK adapter; the first is spelt differently from its name.
  static constexpr const char* ReLoiginBtnClick = "ReloginBtnClick";
  static constexpr const char* ShowReLoiginBtnClick = "ShowReLoiginBtnClick";
  static constexpr const char* kDestroyLog = "LoadingPanel Destory=================";

  engine::Ref<TipPage> m_TipPackage;
  engine::Ref<engine::Button> MLogBtn;
  engine::Ref<engine::Button> MLoginPanelBtn;
  engine::Ref<engine::Button> MStartBtn;
  engine::Ref<engine::SceneObject> m_LoadingPage;
  engine::Ref<engine::Text> MVersionTxt;
  engine::Ref<engine::Text> MResTxt;
  engine::Ref<engine::Slider> m_LoadingSlider;
  engine::Ref<engine::Text> m_progresstext;
  engine::AnimationCurve progressCurve = engine::AnimationCurve::Constant(0, 1, 1);

  // The start-up this screen drives.
  vostre::app::StartupRoad& road() { return *road_; }
  const vostre::app::StartupRoad& road() const { return *road_; }
  static bool MHasInitUpdateData();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnGUI();

 private:
  void OnLogBtnClick();
  void OnUseLoginPanelBtnClick();
  void OnStartBtnClick();
  static engine::tasks::Task<void> Drive(engine::Ref<LoadingPanel> self);

  std::unique_ptr<vostre::app::StartupRoad> road_ = std::make_unique<vostre::app::StartupRoad>();
  engine::tasks::Task<void> running_;
  float m_sumTime = 0;
  int32_t guiHook_ = 0;
};

}  // namespace BrimelFrame::Startup
