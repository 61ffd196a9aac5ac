/*
 * Keeps the player's WeChat identity and runs the requests around it as routines. GetRequest
 * stores the ids, starts the first on-show report and then releases the callbacks queued by Init1.
 * A report waits until both ids are present, takes a time stamp from the hot code and hands its
 * JSON to a second routine that posts it. The invitation and pay-result routines stand apart from
 * this chain and use only their arguments.
 */
#include "platform/WeChatAPIUse.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/YieldInstructions.h"
#include "engine/web/QueryValue.h"
#include "engine/web/WebRequest.h"
#include "framework/MsgDispatcher.h"
#include "framework/MyDebuger.h"
#include "platform/PlatformServiceSettings.h"
#include "platform/SERVERURLConfig.h"
#include "platform/ViewRequests.h"
#include "runtime/hotrt/CurrentHotRuntime.h"
#include "runtime/hotrt/HotMethod.h"
#include "runtime/hotrt/HotModule.h"
#include "runtime/hotrt/HotType.h"

namespace BrimelFrame::Platform {
namespace {

constexpr const char* kWaitView = "WaitMsgRespon";
constexpr const char* kReportApp = "tarv";
constexpr const char* kReportAppVersion = "weixin";

}  // namespace

// The switch has no default, which lets a compiler warn about an enumerator left out. The last
// return covers an integer cast to the enum that matches none of them.
const char* WeChatSystemTypeName(WeChatSystemType type) {
  switch (type) {
    case WeChatSystemType::android: return "android";
    case WeChatSystemType::ios: return "ios";
    case WeChatSystemType::windows: return "windows";
    case WeChatSystemType::mac: return "mac";
    case WeChatSystemType::devtools: return "devtools";
    case WeChatSystemType::other: return "other";
  }
  return "other";
}

// Before a successful identity answer the callback stays queued until GetRequest ends; afterwards
// it runs inside this call. An empty action adds nothing but still runs the queue once
// initialised.
void WeChatAPIUse::Init1(std::function<void()> action) {
  if (action) afterClose.push_back(std::move(action));
  if (isInit) RunAfterClose();
}

void WeChatAPIUse::RunAfterClose() {
  // Taken out first: each callback runs once, also when one of them calls Init1 again.
  std::vector<std::function<void()>> callbacks;
  // Running from the local list also keeps the loop valid when a callback adds to afterClose,
  // which could otherwise reallocate the vector being walked.
  callbacks.swap(afterClose);
  for (const auto& callback : callbacks) callback();
}

// Each call starts its own routine, so calls made before the ids arrive wait side by side and each
// sends a report.
void WeChatAPIUse::FunOnShow(int32_t event_type, int32_t pay_amount) {
  StartRoutine(ReportWhenIdentified(event_type, pay_amount));
}

void WeChatAPIUse::OnLogoutSuccess() { MsgDispatcher::Send(MsgType::OnLogoutSuccess, support::lang::Box(int32_t{0})); }

void WeChatAPIUse::ShareAppMessageWithQuery(const std::string& _title, const std::string& _imageUrl,
                                            const std::string& _query) {
  engine::Log::Info("RRR ShareAppMessageWithQuery _title: " + _title);
  engine::Log::Info("RRR ShareAppMessageWithQuery _imageUrl: " + _imageUrl);
  engine::Log::Info("RRR ShareAppMessageWithQuery query: " + _query);
}

// The path starts with "/", so the configured host should come without a trailing one.
std::string WeChatAPIUse::OnshowPosUrl() const {
  return PlatformServiceSettings::Current().advertiseReportHost + kReportPath;
}

// A set source replaces the search entirely. Otherwise the first loaded module with the method
// wins and is cached. A failed search is not cached, so a module loaded later is found by the next
// report.
std::optional<int64_t> WeChatAPIUse::HotTimeStamp() {
  if (timeStampSource_) return timeStampSource_();
  if (!_nowTimeStampmethod) {
    for (const auto& module : runtime::hotrt::CurrentHotRuntime::Get().LoadedAssemblies()) {
      const runtime::hotrt::HotType* type = module ? module->GetType(kTimeJudgeType) : nullptr;
      const runtime::hotrt::HotMethod* method = type ? type->GetMethod(kNowTimeStamp) : nullptr;
      if (method) {
        timeModule_ = module;  // keeps the method's module loaded while the pointer is cached
        _nowTimeStampmethod = method;
        break;
      }
    }
  }
  if (!_nowTimeStampmethod) return std::nullopt;
  // Invoked without an instance and without arguments. A result that is not an int64_t counts as
  // no stamp, the same as a missing method.
  const runtime::hotrt::HotValue value = _nowTimeStampmethod->Invoke(nullptr, {});
  if (const auto* stamp = std::get_if<int64_t>(&value)) return *stamp;
  return std::nullopt;
}

engine::Routine WeChatAPIUse::ReportWhenIdentified(int32_t event_type, int32_t pay_amount) {
  // The record is filled only after this wait, so the system type and the other members are read
  // as they are then, not as they were when FunOnShow was called. The two arguments live in the
  // routine's own frame.
  co_yield engine::WaitUntil([this] { return !openId.empty() && !unionId.empty(); });
  OnShowClass record;
  record.app_id = kReportApp;
  record.sub_app_id = kReportApp;
  record.app_version = kReportAppVersion;
  record.open_id = openId;
  record.union_id = unionId;
  record.event_type = event_type;
  record.pay_amount = pay_amount;
  record.os = WeChatSystemTypeName(weChatSystemType);
  record.other = m_other;
  record.request_id = m_request_id;
  std::optional<int64_t> stamp;
  try {
    stamp = HotTimeStamp();
  } catch (const std::exception& e) {
    // An exception from the hot code must not cost the report: stamp stays empty and ts becomes 0.
    MyDebuger::LogError(std::string("WeChatAPIUse NowTimeStamp: ") + e.what());
  }
  if (!stamp) MyDebuger::LogWarning("WeChatAPIUse: no HotFix_Vostre.TimeJudge.NowTimeStamp, the report goes out with ts 0");
  record.ts = stamp.value_or(0);
  StartRoutine(SendOnShowRequest(OnShowJson(record)));
}

// The text is taken by value because a routine outlives the call that starts it; a reference could
// dangle after the first yield. The other routines take their strings the same way.
engine::Routine WeChatAPIUse::SendOnShowRequest(std::string postData) {
  const std::string address = OnshowPosUrl();
  MyDebuger::Log("*** SendOnShowRequest OnshowPosUrl " + address);
  MyDebuger::Log("*** SendOnShowRequest postData " + postData);
  auto request = engine::WebRequest::Post(address, postData, "application/json;charset=utf-8");
  co_yield request.Send();
  // Nobody waits for the report's outcome: a failure shows as an empty answer in the log.
  MyDebuger::Log("*** SendOnShowRequest    " + request.text());
}

engine::Routine WeChatAPIUse::GetRequest(std::string url) {
  auto request = engine::WebRequest::Get(std::move(url));
  co_yield request.Send();
  if (request.result() != engine::WebRequestResult::Success) {
    MyDebuger::Log("***  " + request.error());
  } else {
    const auto answer = ParseIdentityAnswer(request.text());
    // Transport success is not enough: the body must parse, carry code 200 and hold a data object.
    // Otherwise the ids and isInit stay as they were.
    if (answer && answer->code == 200 && answer->data) {
      MyDebuger::Log("*** 获取成功  ");
      openId = answer->data->openid;
      unionId = answer->data->unionid;
      isInit = true;
      // The counter limits this automatic report to one per object, even if GetRequest is run
      // again. The ids are set before it, so the report's wait can end.
      if (sendShowNum == 0) {
        FunOnShow(0, 0);
        sendShowNum = 1;
      }
    }
  }
  // Reached after a failure too, so a callback must not take the ids for granted. If isInit is
  // still false, callbacks added later wait for another GetRequest.
  RunAfterClose();
}

// The base must end with "/". Server "5" and role "9" give
// "serverid=5&channel=wx&roleid=9&&openid=". The values are escaped so that an "&" inside one
// cannot start a new parameter.
std::string WeChatAPIUse::InviteUrl(const std::string& base, const std::string& serverid, const std::string& roleid,
                                    const std::string& openid, const std::string& unionid) {
  using engine::EscapeQueryValue;
  return base + "ds_web/WeChatLoginInvite?serverid=" + EscapeQueryValue(serverid) + "&channel=wx&roleid=" +
         EscapeQueryValue(roleid) + "&&openid=" + EscapeQueryValue(openid) + "&unionid=" + EscapeQueryValue(unionid);
}

engine::Routine WeChatAPIUse::SendGetInviteFriend(std::string _serverid, std::string _roleid, std::string _openid,
                                                  std::string _unionid) {
  const std::string address =
      InviteUrl(SERVERURLConfig::GameBase(), _serverid, _roleid, _openid, _unionid);
  MyDebuger::Log("RRR InviteUrl: " + address);
  auto request = engine::WebRequest::Get(address);
  co_yield request.Send();
  if (request.result() != engine::WebRequestResult::Success) {
    MyDebuger::Log("RRR SendGetInviteFriend GetMsgError: " + request.error());
  } else {
    MyDebuger::Log("RRR SendGetInviteFriend GetMsg success: " + request.text());
  }
}

engine::Routine WeChatAPIUse::GetPayOverInfo(std::string url) {
  auto request = engine::WebRequest::Get(url);
  co_yield request.Send();
  if (request.result() != engine::WebRequestResult::Success) {
    // The wait view is hidden on both paths, before the outcome is logged, so a failed request
    // does not leave it covering the screen.
    ViewRequests::Hide(kWaitView);
    MyDebuger::Log("*** 支付信息返回失败  " + url);
    co_return;
  }
  const std::string answer = request.text();
  const auto info = ParsePayBackInfo(answer);
  ViewRequests::Hide(kWaitView);
  // An answer that does not parse is treated like one with a code other than 200: it is logged,
  // and nothing is returned to the starter.
  if (!info || info->code != 200) MyDebuger::Log("*** 支付信息返回失败  " + answer);
}

}  // namespace BrimelFrame::Platform
