#pragma once
// Where the platform services send their requests, and the preference key of the stored WeChat
// identity. Settings, never literals at the call sites: tests point the hosts at loopback, and a
// build for another region changes them without a code change. Main thread only.

#include <string>

namespace BrimelFrame::Platform {

struct PlatformServiceSettings {
  // The WeChat open platform (user information by access token).
  std::string weChatApiHost = "https://api.weixin.qq.com";
  // The advertising report service; "/advertise/report" is appended.
  std::string advertiseReportHost;
  // The preference key under which the union id is kept, paired with its open id.
  std::string unionIdPreferenceKey = "WeChatUnionIdByOpenId";

  static PlatformServiceSettings& Current();
};

}  // namespace BrimelFrame::Platform
