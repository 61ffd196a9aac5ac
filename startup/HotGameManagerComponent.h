#pragma once
// Hosts the battle side of the game once start-up is over. Its wake-up (once per run: the component
// survives scene loads) creates the hot-update battle manager with this component's object; each
// frame it pumps the damage-number queue and watches the screen size; it carries the switches the
// hot-update code reads (nothing in the host reads them) and offers the Samsung store's login/logout
// report.
//
// The store report signs with the build's key (SamsungStoreSettings): a key that does not sign is
// logged once and the report stops, while a failed transfer is logged and sent again a second later,
// without limit. The request body carries the signature and is never logged.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/tasks/Task.h"
#include "framework/ComponentSingleton.h"
#include "framework/Enviormnet.h"
#include "game/GameEnums.h"

namespace Vostrelin {

class HotGameManagerComponent : public BrimelFrame::ComponentSingleton<HotGameManagerComponent> {
 public:
  static constexpr const char* UpdateResolutionKey = "UpdateResolution";
  static constexpr const char* kTopTipsView = "TopTips";
  static constexpr const char* kResolutionTips = "分辨率变更";
  static constexpr const char* kCouponPath = "/samsung/coupon-dock/loginout";
  static constexpr const char* kCouponContentType = "application/json;charset=utf-8";

  // The body of the store report, keys in this order.
  struct SunsamEvt {
    std::string applyNo;
    std::string uid;
    std::string si;
    int32_t bt = 0;
    std::string sign;

    std::string ToJson() const;
  };

  bool mUseDebugConle = true;
  bool m_IsEnviormentCtr = true;
  bool m_UseSonGuide = false;
  NetWorkEnviorment m_NetWorkEnviorment = NetWorkEnviorment::LocalServer;
  BrimelFrame::Enviormnet m_Enviorment = BrimelFrame::Enviormnet::Product;
  std::string GameRunState;
  std::string GameRunMode;
  bool m_UseTestAttack = false;
  int32_t m_TestAttackNum = 1000;
  int32_t TestLevelId = 0;
  int32_t TestDiffcult = 0;
  int32_t m_SkipToWave = 0;
  int32_t m_FarWayFightSkipToWave = 0;
  bool m_UseLevelPreLoad = false;
  bool m_UseAnalyticsAPI = false;
  bool m_DontUseStrength = false;
  bool m_UsePayEffect = false;
  bool mUseMiningResetTime = false;
  int32_t LeagueActivityId = 0;
  std::vector<int32_t> LeagueDebuffIds;
  float MainCameraAngle = -49;
  NetWorkType netWorkType = NetWorkType::TCP;
  bool useLoginEx = true;

  // Where the S key's analyser report goes: the asset store's when empty; tests watch it here.
  static inline std::function<void(const std::string&)> saveAnalizerInfo;
  // Shows a hot-update view with one text parameter, not awaited: the window manager's when empty, so
  // a host without the view, and the tests, can set another.
  static inline std::function<void(const std::string& view, const std::string& param)> viewPresenter;

  // Started and not awaited; does nothing outside the Samsung-store build.
  static void SendEvtToSunSam(int32_t scene, std::string uid);

  // The immediate-mode GUI pass: draws the developer console.
  void OnGUI();

  const engine::Resolution& CurrentResolution() const { return _currentResolution; }

 protected:
  // The singleton's own wake-up first (it keeps the component across scene loads), then this one's.
  void Awake() final;
  void Update() override;

 private:
  void WakeUp();
  static engine::tasks::Task<void> SendReport(int32_t scene, std::string uid);
  void WatchResolution();

  bool _canstart = false;  // read by nothing
  engine::Resolution _currentResolution;
};

}  // namespace Vostrelin
