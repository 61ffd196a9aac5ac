#pragma once
// The system's one link to the channel SDK: its listener, turning SDK outcomes into the login
// state, bus messages and the hot code's login-closed callback; on the WeChat login channel it
// also fetches the open id, access token and union id. It owns the purchase-report rules too.
//
// Safe forms kept on purpose: a failed initialisation retries after 1 s on this component's
// routine (an SDK failing synchronously would otherwise recurse without end); the bus handlers
// and the SDK listener are taken back on destroy; a stored union id stands in only for an empty
// fresh one fetched for the same open id; the channel type is read from the SDK at login success
// while unknown, so the first WeChat login already takes the WeChat branch. Tokens and the
// extension's answer never reach the log. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "platform/LoginState.h"
#include "platform/PurchaseReportRules.h"
#include "runtime/sdk/ChannelSdk.h"
#include "runtime/sdk/ChannelSdkListener.h"
#include "support/lang/Box.h"

namespace BrimelFrame::Platform {

class MyChannelAdapter : public engine::Behaviour, public runtime::sdk::ChannelSdkListener {
 public:
  static constexpr int32_t kWeChatChannel = 27321;
  static constexpr float kRetrySeconds = 1.0f;

  static engine::Ref<MyChannelAdapter> Instance();

  void ShowLog(const std::string& title, const std::string& message);
  void reInit(std::function<void()> action);
  void Init();
  void Login();
  void onLogout();

  void onCreatRole(const runtime::sdk::ChannelRole& role);
  void updateRole(const runtime::sdk::ChannelRole& role);
  void pay(const runtime::sdk::ChannelOrder& order, const runtime::sdk::ChannelRole& role);
  static void HideToolBar();
  static void ShowToolBar(int32_t place);

  // Loads the purchase-report rules once, on the adapter's routine.
  static void InitPurchApplyDatas(const std::string& url);
  static int32_t GetUpAppFlyerData(bool isfirst, int32_t rmb);
  static const std::optional<std::vector<UpAppFlyerData>>& PurchaseRules() { return McurAppFlyerDatas; }
  // Tests: forget the rules, and draw with a scripted source.
  static void ForgetPurchaseRules() {
    McurAppFlyerDatas.reset();
    rulesLoading_ = false;
  }
  static void SetPercentDraw(PercentDraw draw);

  // The app regained (true) or lost the focus.
  void OnApplicationFocus(bool focus);

  LoginState loginState() const { return _loginState; }
  int32_t channelType() const { return channelType_; }
  const runtime::sdk::ChannelUser& userInfo() const { return m_userInfo; }

  std::string cpsCode;
  std::string weChatOpenId;
  std::string weChatUnionId;

  // The SDK's callbacks.
  void onInitSuccess() override;
  void onInitFailed(const runtime::sdk::ChannelError& error) override;
  void onLoginSuccess(const runtime::sdk::ChannelUser& user) override;
  void onSwitchAccountSuccess(const runtime::sdk::ChannelUser& user) override;
  void onLoginFailed(const runtime::sdk::ChannelError& error) override;
  void onLogoutSuccess() override;
  void onSucceed(const std::string& text) override;
  void onFailed(const std::string& text) override;
  void onPaySuccess(const runtime::sdk::ChannelPayResult& result) override;
  void onPayFailed(const runtime::sdk::ChannelPayResult& result) override;
  void onPayCancel(const runtime::sdk::ChannelPayResult& result) override;
  void onExitSuccess() override;
  void onPrivaceAgree() override;
  void onPrivaceRefuse() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnRelogin();
  void OnSelectServer();
  void OnReloginMsg(const support::lang::Box&, const support::lang::Box&, const support::lang::Box&) { OnRelogin(); }
  void OnSelectServerMsg(const support::lang::Box&, const support::lang::Box&, const support::lang::Box&) {
    OnSelectServer();
  }
  void TakeWeChatBranch();
  bool RunLater(engine::Routine routine, const char* what);
  void PayAnswer(const std::string& title, const runtime::sdk::ChannelPayResult& result);
  static std::string UserText(const runtime::sdk::ChannelUser& user);
  static bool Forwarded(bool androidOnly);

  engine::Routine RetryInit();
  engine::Routine ReloginAfterDelay();
  engine::Routine FetchUnionId(std::string openId, std::string accessToken);
  engine::Routine FunLoginCloseAction();
  static engine::Routine LoadPurchaseRules(std::string url);

  std::string weChatAccessToken;
  runtime::sdk::ChannelUser m_userInfo;
  int32_t channelType_ = runtime::sdk::kUnknownChannelType;
  std::function<void()> loginCloseAction;
  bool retryPending_ = false;
  bool registered_ = false;

  static inline engine::Ref<MyChannelAdapter> _instance;
  static inline bool _hasinit = false;
  static inline bool _autoLogin = true;
  static inline LoginState _loginState = LoginState::Logining;
  static inline std::optional<std::vector<UpAppFlyerData>> McurAppFlyerDatas;
  static inline bool rulesLoading_ = false;  // a second call while the first loads fetches nothing

 public:
  // Tests: back to the state of a fresh run (no adapter known, not initialised).
  static void ResetRunState();
};

}  // namespace BrimelFrame::Platform
