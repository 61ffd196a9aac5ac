/*
 * Carries a login from the privacy prompt to the login-closed callback. reInit shows the prompt,
 * agreement leads to Init, a successful initialisation to Login, and onLoginSuccess to
 * FunLoginCloseAction, either directly or by way of FetchUnionId. Steps that must wait run as
 * routines started through RunLater, which needs an active object. The init flag, login state and
 * purchase rules are static and outlive a single adapter, while the user, channel type and WeChat
 * ids belong to the instance. Role, toolbar and payment calls leave the login state alone.
 */
#include "platform/MyChannelAdapter.h"

#include <chrono>
#include <exception>
#include <utility>

#include "assets/VersionTool.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstructions.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/QueryValue.h"
#include "engine/web/WebRequest.h"
#include "framework/MsgDispatcher.h"
#include "framework/MyDebuger.h"
#include "framework/tool/LocalPrefsTool.h"
#include "platform/PlatformServiceSettings.h"
#include "platform/ViewRequests.h"
#include "platform/WeChatLoginRecords.h"
#include "runtime/sdk/ChannelExtension.h"

namespace BrimelFrame::Platform {

using runtime::sdk::ChannelSdk;
using Tool::LocalPrefsTool;

namespace {

constexpr const char* kRelogin = "ReloginBtnClick";
constexpr const char* kSelectServer = "OnSelectServer";
constexpr const char* kShowRelogin = "ShowReLoiginBtnClick";
constexpr const char* kWaitView = "WaitMsgRespon";
constexpr const char* kBuiltInRules = "AppFlyerReportControl";

// One source of draws shared by SetPercentDraw, ResetRunState and GetUpAppFlyerData. Being a
// function-local static, it is built at the first call and depends on no other file's static
// initialisation.
PercentDraw& Draw() {
  static PercentDraw draw = &DrawPercent;
  return draw;
}

const char* TrueFalse(bool flag) { return flag ? "True" : "False"; }

void SendLogout() { MsgDispatcher::Send(MsgType::OnLogoutSuccess, support::lang::Box(int32_t{0})); }

}  // namespace

// Creates the object on first use, so a static caller such as InitPurchApplyDatas has something to
// run a routine on.
engine::Ref<MyChannelAdapter> MyChannelAdapter::Instance() {
  if (!_instance) {
    auto object = engine::SceneObject::Create("MyChannelAdapter");
    _instance = object->AddComponent<MyChannelAdapter>();
  }
  return _instance;
}

// Resets the static state only. An adapter object that still exists keeps its own fields, such as
// channelType_ and retryPending_.
void MyChannelAdapter::ResetRunState() {
  _instance = nullptr;
  _hasinit = false;
  _autoLogin = true;
  _loginState = LoginState::Logining;
  ForgetPurchaseRules();
  Draw() = &DrawPercent;
}

// An empty draw restores DrawPercent, because calling an empty std::function would throw in
// ReportedAmount.
void MyChannelAdapter::SetPercentDraw(PercentDraw draw) { Draw() = draw ? std::move(draw) : PercentDraw(&DrawPercent); }

void MyChannelAdapter::Awake() {
  // Also covers an adapter that was not made through Instance(); the latest one to awake becomes
  // the known one.
  _instance = engine::Ref<MyChannelAdapter>(this);
  MsgDispatcher::Register(kRelogin, MsgHandler::Bind(this, &MyChannelAdapter::OnReloginMsg));
}

void MyChannelAdapter::Start() {
  MyDebuger::Log("MyChannelAdapter Start");
  ChannelSdk::SetListener(this);
  MsgDispatcher::Register(kSelectServer, MsgHandler::Bind(this, &MyChannelAdapter::OnSelectServerMsg));
  registered_ = true;
}

void MyChannelAdapter::OnDestroy() {
  MsgDispatcher::UnRegister(kRelogin, MsgHandler::Bind(this, &MyChannelAdapter::OnReloginMsg));
  // Start may not have run before the destroy, and registered_ tells whether this handler was ever
  // added.
  if (registered_) MsgDispatcher::UnRegister(kSelectServer, MsgHandler::Bind(this, &MyChannelAdapter::OnSelectServerMsg));
  // Another adapter may have taken over the listener or _instance meanwhile; the comparisons with
  // this keep an old adapter from clearing its successor's.
  if (ChannelSdk::Listener() == this) ChannelSdk::SetListener(nullptr);
  if (_instance.Get() == this) {
    _instance = nullptr;
    rulesLoading_ = false;  // the rules' request ended with this adapter's routines
  }
}

void MyChannelAdapter::ShowLog(const std::string& title, const std::string& message) {
  MyDebuger::Log("****   输出:  " + title + ", message: " + message);
}

// The listener and the callback are both in place before ShowPrivacy, so an agreement answered
// inside that call already reaches onPrivaceAgree with the new action stored. An empty action is
// stored too and replaces the earlier one.
void MyChannelAdapter::reInit(std::function<void()> action) {
  MyDebuger::Log("MyChannelAdapter reInit");
  ChannelSdk::SetListener(this);
  if (!action) ShowLog("action==null", "");
  loginCloseAction = std::move(action);
  MyDebuger::Log("00  click reInit");
  ChannelSdk::ShowPrivacy();
  MyDebuger::Log("1  click reInit");
}

void MyChannelAdapter::Init() {
  MyDebuger::Log("MyChannelAdapter Init");
  // Both conditions must hold to skip: after a failure, a logout or a pending login the SDK is
  // initialised again, which is what lets RetryInit work through this same method.
  if (_hasinit && _loginState == LoginState::LoginSuccess) return;
  MyDebuger::Log("MyChannelAdapter Init sdk");
  // Set at the request, not at success; and before the call, so that an SDK answering inside it
  // leaves its own state (a failure stays InitFail until the retry).
  _hasinit = true;
  _loginState = LoginState::Logining;
  ChannelSdk::Init();
}

// Before the first Init this only starts the initialisation; the login itself then follows from
// onInitSuccess, since _autoLogin is true.
void MyChannelAdapter::Login() {
  MyDebuger::Log(std::string("****   _hasinit  ") + TrueFalse(_hasinit));
  if (_hasinit) {
    ChannelSdk::Login();
  } else {
    Init();
    _autoLogin = true;
  }
}

// Only asks the SDK; the state and the bus message change in onLogoutSuccess, when the SDK
// answers.
void MyChannelAdapter::onLogout() {
  ShowLog("onLogout", "");
  ChannelSdk::Logout();
}

// Decides whether a call reaches the SDK. A Business version blocks it on every platform;
// otherwise androidOnly limits it to Android. Off Android, onCreatRole (false) still goes through,
// while updateRole, pay and the toolbar calls (true) do nothing.
bool MyChannelAdapter::Forwarded(bool androidOnly) {
  if (Tool::VersionTool::GetVersionType() == Tool::VersionType::Business) return false;
  return !androidOnly || engine::Application::Platform() == engine::RuntimePlatform::Android;
}

void MyChannelAdapter::onCreatRole(const runtime::sdk::ChannelRole& role) {
  if (Forwarded(false)) ChannelSdk::CreateRole(role);
}

void MyChannelAdapter::updateRole(const runtime::sdk::ChannelRole& role) {
  if (Forwarded(true)) ChannelSdk::UpdateRole(role);
}

void MyChannelAdapter::pay(const runtime::sdk::ChannelOrder& order, const runtime::sdk::ChannelRole& role) {
  if (Forwarded(true)) ChannelSdk::Pay(order, role);
}

void MyChannelAdapter::HideToolBar() {
  if (Forwarded(true)) ChannelSdk::HideToolBar();
}

void MyChannelAdapter::ShowToolBar(int32_t place) {
  if (Forwarded(true)) ChannelSdk::ShowToolBar(place);
}

std::string MyChannelAdapter::UserText(const runtime::sdk::ChannelUser& user) {
  return "uid: " + user.uid + " ,username: " + user.userName + ", msg: " + user.errMsg;
}

// Returns whether the routine was started. Callers that keep a pending flag store this result, so
// a refused start leaves the flag down and a later call can try again.
bool MyChannelAdapter::RunLater(engine::Routine routine, const char* what) {
  const engine::SceneObject* object = sceneObject().Get();
  if (!object || !object->activeInHierarchy()) {
    MyDebuger::LogError(std::string("MyChannelAdapter cannot run ") + what + ": its object is not active");
    return false;
  }
  StartRoutine(std::move(routine));
  return true;
}

// Agreement is what starts the initialisation after reInit; a refusal is only logged and leaves
// the login state as it was.
void MyChannelAdapter::onPrivaceAgree() { Init(); }

void MyChannelAdapter::onPrivaceRefuse() { ShowLog("onPrivaceFailed", "隐私协议返回失败 "); }

void MyChannelAdapter::onInitSuccess() {
  ShowLog("onInitSuccess", "");
  MyDebuger::Log(std::string("****   _autoLogin ") + TrueFalse(_autoLogin));
  if (_autoLogin) {
    MyDebuger::Log("****   Login ");
    // Init has already raised _hasinit before calling the SDK, so Login goes to the SDK here
    // instead of initialising once more.
    Login();
  }
  _hasinit = true;
}

void MyChannelAdapter::onInitFailed(const runtime::sdk::ChannelError& error) {
  ShowLog("onInitFailed", "msg: " + error.message);
  _loginState = LoginState::InitFail;
  // One pending retry at a time: an SDK failing again and again then retries once a second.
  if (retryPending_) return;
  retryPending_ = RunLater(RetryInit(), "the initialisation retry");
}

engine::Routine MyChannelAdapter::RetryInit() {
  co_yield engine::WaitForSeconds(kRetrySeconds);
  // Lowered before Init, so that a failure reported from inside Init can schedule the next retry.
  // With failures at 0 s and 0.4 s, only the first schedules one, and it runs at about 1 s.
  retryPending_ = false;
  Init();
}

void MyChannelAdapter::onLoginSuccess(const runtime::sdk::ChannelUser& user) {
  m_userInfo = user;
  ShowLog(" 0  onLoginSuccess", UserText(user));
  _loginState = LoginState::LoginSuccess;
  if (channelType_ == runtime::sdk::kUnknownChannelType) channelType_ = ChannelSdk::GetChannelType();
  MyDebuger::Log("**** stringOauthId 0-1 " + std::to_string(channelType_));
  if (channelType_ == kWeChatChannel) {
    TakeWeChatBranch();
    return;
  }
  MyDebuger::Log("***  非微信登录 ");
  RunLater(FunLoginCloseAction(), "the login-closed step");
}

// Reads the identity and the cps code from the Java extension, then picks the way to the
// login-closed step. Whatever fails here, the login still goes on: without a usable open id and
// token it skips the union-id request.
void MyChannelAdapter::TakeWeChatBranch() {
  std::string identity;
  try {
    MyDebuger::Log("**** stringOauthId 0-2 ");
    const runtime::sdk::JavaObject activity = runtime::sdk::ChannelExtension::CurrentActivity();
    MyDebuger::Log("**** stringOauthId 0 ");
    const runtime::sdk::JavaObject extension = runtime::sdk::ChannelExtension::GetInstance();
    MyDebuger::Log("**** stringOauthId 1 ");
    // Fetched before cpsCode, so an exception from the second call still leaves the identity to be
    // parsed below.
    identity = runtime::sdk::ChannelExtension::CallFunction(extension, activity, 202);
    MyDebuger::Log("**** stringOauthId 2 ");
    cpsCode = runtime::sdk::ChannelExtension::CallFunction(extension, activity, 0);
    MyDebuger::Log("**** cpsCode 3-1 " + cpsCode);
  } catch (const std::exception& e) {
    MyDebuger::LogError(std::string("MyChannelAdapter WeChat extension: ") + e.what());
  }
  if (auto parsed = ParseOpenIdAndAccessToken(identity)) {
    weChatOpenId = parsed->open_id;
    weChatAccessToken = parsed->access_token;
    MyDebuger::Log("**** weChatOpenId  " + weChatOpenId);
  }
  // The text "0" counts as missing, just like an empty one: open id "0" with a real token skips
  // the request.
  const bool usable = !weChatOpenId.empty() && !weChatAccessToken.empty() && weChatOpenId != "0" &&
                      weChatAccessToken != "0";
  if (usable) {
    RunLater(FetchUnionId(weChatOpenId, weChatAccessToken), "the union-id request");
    return;
  }
  MyDebuger::Log("***  非微信登录 ");
  RunLater(FunLoginCloseAction(), "the login-closed step");
}

// The parameters are taken by value because the routine resumes after the caller has returned;
// references could dangle by then. The open id saved with the union id is therefore the one the
// request was made for.
engine::Routine MyChannelAdapter::FetchUnionId(std::string openId, std::string accessToken) {
  // The API takes the token in the query; the request's error texts never carry the query.
  auto request = engine::WebRequest::Get(PlatformServiceSettings::Current().weChatApiHost +
                                         "/sns/userinfo?access_token=" + engine::EscapeQueryValue(accessToken) +
                                         "&openid=" + engine::EscapeQueryValue(openId));
  co_yield request.Send();
  if (request.result() != engine::WebRequestResult::Success) {
    MyDebuger::Log("*** 微信登录，获取unionid  " + request.error());
  } else {
    const std::string answer = request.text();
    MyDebuger::Log("****    微信登录，获取unionid   success:" + answer);
    if (auto parsed = ParseUnionIdAnswer(answer)) {
      weChatUnionId = parsed->unionid;
      MyDebuger::Log("*** 微信登录，获取unionid   获取成功  " + answer + "  weChatUnionId " + weChatUnionId);
      // An empty id is not saved, so the stored pair survives and FunLoginCloseAction may still
      // fall back on it.
      if (!weChatUnionId.empty()) {
        LocalPrefsTool::SetStr(PlatformServiceSettings::Current().unionIdPreferenceKey,
                               StoredUnionIdText({openId, weChatUnionId}));
      }
    }
  }
  // Reached after a failed request or an unusable answer too, so the union id never decides
  // whether the login finishes.
  co_yield FunLoginCloseAction();
}

// The last step of both login paths: settles the union id, waits for a known channel type, then
// calls the hot code.
engine::Routine MyChannelAdapter::FunLoginCloseAction() {
  const StoredUnionId stored =
      ParseStoredUnionId(LocalPrefsTool::GetStr(PlatformServiceSettings::Current().unionIdPreferenceKey, ""));
  ShowLog("0    weChatUnionId  ", weChatUnionId);
  ShowLog("1    weChatUnionId  ", stored.unionId);
  ShowLog("2    weChatOpenId  ", weChatOpenId);
  // The stored id belongs to the account it was fetched for, and never replaces a fresh one.
  if (weChatUnionId.empty() && !stored.unionId.empty() && !weChatOpenId.empty() && stored.openId == weChatOpenId)
    weChatUnionId = stored.unionId;
  channelType_ = ChannelSdk::GetChannelType();
  ShowLog("channelType", std::to_string(channelType_));
  ShowLog("channelName", ChannelSdk::GetChannelName());
  // The condition reads the type again at each check, and the callback is held back until the SDK
  // knows it; there is no time limit.
  co_yield engine::WaitUntil([this] {
    if (channelType_ == runtime::sdk::kUnknownChannelType) channelType_ = ChannelSdk::GetChannelType();
    return channelType_ != runtime::sdk::kUnknownChannelType;
  });
  // May be empty when reInit was not called or was given nothing. It is kept after the call, so a
  // later login success runs it again.
  if (loginCloseAction) loginCloseAction();
}

// Handled as a logout: the new user is only logged, and m_userInfo changes at the next
// onLoginSuccess.
void MyChannelAdapter::onSwitchAccountSuccess(const runtime::sdk::ChannelUser& user) {
  ShowLog("onSwitchAccountSuccess", UserText(user));
  SendLogout();
  _loginState = LoginState::LoginOut;
}

void MyChannelAdapter::onLoginFailed(const runtime::sdk::ChannelError& error) {
  // Set before the message goes out, since OnRelogin acts only in this state and a handler may
  // lead there at once.
  _loginState = LoginState::LoginFail;
  ShowLog("onLoginFailed", "msg: " + error.message);
  MsgDispatcher::Send(kShowRelogin);
}

void MyChannelAdapter::onLogoutSuccess() {
  ShowLog("onLogoutSuccess", "");
  SendLogout();
  _loginState = LoginState::LoginOut;
}

void MyChannelAdapter::onSucceed(const std::string& text) { ShowLog("onSucceed", text); }
void MyChannelAdapter::onFailed(const std::string& text) { ShowLog("onFailed", "msg: " + text); }

// Shared by the three payment outcomes, which differ only in the log title; the wait view is
// hidden whatever the result.
void MyChannelAdapter::PayAnswer(const std::string& title, const runtime::sdk::ChannelPayResult& result) {
  ViewRequests::Hide(kWaitView);
  ShowLog(title, "orderId: " + result.orderId + ", cpOrderId: " + result.cpOrderId + " ,extraParam" + result.extraParam);
}

void MyChannelAdapter::onPaySuccess(const runtime::sdk::ChannelPayResult& result) {
  PayAnswer("*** 支付信息返回成功  onPaySuccess", result);
}
void MyChannelAdapter::onPayFailed(const runtime::sdk::ChannelPayResult& result) {
  PayAnswer("*** 支付信息返回Failed  onPayFailed", result);
}
void MyChannelAdapter::onPayCancel(const runtime::sdk::ChannelPayResult& result) {
  PayAnswer("*** 支付信息返回Cancel  onPayCancel", result);
}

void MyChannelAdapter::onExitSuccess() {
  ViewRequests::Hide(kWaitView);
  ShowLog("onExitSuccess", "");
  ChannelSdk::ExitGame();
}

void MyChannelAdapter::OnRelogin() {
  MyDebuger::Log("OnRelogin=============");
  if (_loginState != LoginState::LoginFail) return;
  MyDebuger::Log("OnLogoinFailReLogin=============");
  // Leaving LoginFail makes further clicks during the one-second delay return above, so one
  // failure leads to one login attempt. It also stops OnApplicationFocus from prompting again
  // meanwhile.
  _loginState = LoginState::Relogin;
  RunLater(ReloginAfterDelay(), "the relogin");
}

engine::Routine MyChannelAdapter::ReloginAfterDelay() {
  co_yield engine::WaitForSeconds(kRetrySeconds);
  Login();
}

void MyChannelAdapter::OnSelectServer() {
  ShowLog("OnSelectServer", "");
  // No longer LoginSuccess, so a following Init reaches the SDK again instead of returning early.
  _loginState = LoginState::LoginOut;
}

void MyChannelAdapter::OnApplicationFocus(bool focus) {
  if (focus && _loginState == LoginState::LoginFail) MsgDispatcher::Send(kShowRelogin);
}

void MyChannelAdapter::InitPurchApplyDatas(const std::string& url) {
  // Loaded rules, even an empty list, or a running request end the call here.
  if (McurAppFlyerDatas || rulesLoading_) return;
  rulesLoading_ = Instance()->RunLater(LoadPurchaseRules(url), "the purchase rules");
}

// Tries the download first, then the built-in asset, then an empty list, so McurAppFlyerDatas
// holds a value whenever the routine completes.
engine::Routine MyChannelAdapter::LoadPurchaseRules(std::string url) {
  // The minute within the hour, 0 to 59: 125 minutes since the epoch give 5 and the address url?5.
  // The address thus changes each minute, and url must not carry a query of its own.
  const auto minute = std::chrono::duration_cast<std::chrono::minutes>(engine::Time::UtcNow().time_since_epoch()).count() % 60;
  const std::string address = url + "?" + std::to_string(minute);
  auto request = engine::WebRequest::Get(address);
  co_yield request.Send();
  // No wait follows, so the rules are in place before another main-thread call can find the flag
  // down.
  rulesLoading_ = false;
  std::string error;
  if (request.result() == engine::WebRequestResult::Success) {
    if (auto rules = ParsePurchaseRules(request.text(), error)) {
      McurAppFlyerDatas = std::move(*rules);
      MyDebuger::Log("InitPurchApplyDatas url " + address + " ");
      co_return;
    }
  } else {
    error = request.error();
  }
  MyDebuger::LogError("error " + error + " url " + address + " ");
  std::string builtInError;
  std::optional<std::vector<UpAppFlyerData>> builtIn;
  const auto asset = engine::Resources::Load<engine::TextAsset>(kBuiltInRules);
  if (asset) {
    builtIn = ParsePurchaseRules(asset->Text(), builtInError);
  } else {
    builtInError = "no built-in text asset " + std::string(kBuiltInRules);
  }
  if (!builtIn) {
    MyDebuger::LogError("InitPurchApplyDatas built-in rules unusable: " + builtInError);
    // An empty list means loaded without rules: amounts come out as 0 and no new download is
    // started.
    builtIn.emplace();
  }
  McurAppFlyerDatas = std::move(builtIn);
}

int32_t MyChannelAdapter::GetUpAppFlyerData(bool isfirst, int32_t rmb) {
  // Until the loading has finished, the answer is 0, the same as for no matching rule.
  if (!McurAppFlyerDatas) return 0;
  return ReportedAmount(*McurAppFlyerDatas, isfirst, rmb, Draw());
}

}  // namespace BrimelFrame::Platform
