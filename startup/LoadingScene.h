#pragma once
// The first thing of every run: the component of the first scene that sets the process up when it
// wakes (keeps running in the background, the screen never sleeps, the purchase-report rules are
// fetched, the logger is quietened) and then activates the loading screen, which wakes inside that
// call. The reference is set in the scene.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "startup/LoadingPanel.h"

namespace BrimelFrame::Startup {

class LoadingScene : public engine::Behaviour {
 public:
  static constexpr const char* kPurchaseRulesFile = "/AppFlyerReportControl.json";

  engine::Ref<LoadingPanel> m_LoadingPanel;
  // Kept with the scene's values; nothing reads them.
  float m_During = 0.7f;
  float m_timer = 0;

 protected:
  void Awake() override;
};

}  // namespace BrimelFrame::Startup
