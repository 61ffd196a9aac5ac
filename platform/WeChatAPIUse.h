#pragma once
// The bridge to WeChat: the player's WeChat identity, the advertising on-show report, the logout
// notice, sharing (only logged in this build) and three request routines the hot code may start
// (identity, invitation, pay result). The calls into the WeChat client itself are empty here.
//
// Each callback given to Init1 runs once: the list is cleared when it runs. The report's time
// stamp comes from the hot code's TimeJudge.NowTimeStamp; without that method the report still
// goes out, with ts 0 and a warning. The identity routine's address holds the login code and its
// answer the session key: neither reaches the log. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "platform/WeChatRecords.h"

namespace runtime::hotrt {
class HotMethod;
class HotModule;
}  // namespace runtime::hotrt

namespace BrimelFrame::Platform {

enum class WeChatSystemType : int32_t { android = 0, ios = 1, windows = 2, mac = 3, devtools = 4, other = 5 };
enum class WeChatEnvVersionType : int32_t { develop = 0, trial = 1, release = 2 };

const char* WeChatSystemTypeName(WeChatSystemType type);

class WeChatAPIUse : public engine::Behaviour {
 public:
  static constexpr const char* kReportPath = "/advertise/report";
  static constexpr const char* kTimeJudgeType = "HotFix_Vostre.TimeJudge";
  static constexpr const char* kNowTimeStamp = "NowTimeStamp";

  std::string openId;
  std::string unionId;
  WeChatSystemType weChatSystemType = WeChatSystemType::android;
  std::string envVersion = "release";
  float Systen2_top = 0;
  float Systen2_windowHeight = 0;
  float Systen2_pixelRatio = 0;

  void Init1(std::function<void()> action = nullptr);
  void FunOnShow(int32_t event_type, int32_t pay_amount = 0);
  void OnLogoutSuccess();
  void ShareAppMessageWithQuery(const std::string& _title, const std::string& _imageUrl, const std::string& _query);

  void OnPay(const OrderBackData&) {}
  void FunIosPay(const OrderBackData&, const GetOrderInfoConmfig&) {}
  void OpenWechatServiceConversation(const std::string&, const std::string&) {}
  void CheckSubscribe(const std::string&, const std::vector<std::string>&,
                      const std::function<void(const std::vector<std::string>&)>&) {}
  void ShowGameClubButton(bool) {}
  void DestroyGameClubButton() {}

  // The request routines; nothing in the system starts them on its own.
  engine::Routine GetRequest(std::string url);
  engine::Routine SendGetInviteFriend(std::string _serverid, std::string _roleid, std::string _openid,
                                      std::string _unionid);
  engine::Routine GetPayOverInfo(std::string url);

  // The invitation address, as SendGetInviteFriend requests it (the "&&" is the server's).
  static std::string InviteUrl(const std::string& base, const std::string& serverid, const std::string& roleid,
                               const std::string& openid, const std::string& unionid);

  // Where the report's time stamp comes from; by default TimeJudge.NowTimeStamp of the loaded
  // hot module. Nothing: the method is missing.
  using TimeStampSource = std::function<std::optional<int64_t>()>;
  void SetTimeStampSource(TimeStampSource source) { timeStampSource_ = std::move(source); }

 private:
  engine::Routine ReportWhenIdentified(int32_t event_type, int32_t pay_amount);
  engine::Routine SendOnShowRequest(std::string postData);
  std::optional<int64_t> HotTimeStamp();
  void RunAfterClose();
  std::string OnshowPosUrl() const;

  bool isInit = false;
  int32_t sendShowNum = 0;
  std::vector<std::function<void()>> afterClose;
  std::string m_request_id;
  std::string m_other;
  TimeStampSource timeStampSource_;
  std::shared_ptr<runtime::hotrt::HotModule> timeModule_;
  const runtime::hotrt::HotMethod* _nowTimeStampmethod = nullptr;
};

}  // namespace BrimelFrame::Platform
