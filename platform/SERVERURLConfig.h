#pragma once
// The one table of server addresses, overseas or domestic by one flag (domestic until SetISHW).
// Every address is built when it is read, from the installed ServerHosts and the region of the
// moment. WEWECHATINFO ends with "code=": the caller appends a login code, so that address must
// never be logged once completed. Main thread only.

#include <string>
#include <string_view>

#include "engine/app/SystemLanguage.h"
#include "platform/ServerHosts.h"

class SERVERURLConfig {
 public:
  SERVERURLConfig() = delete;

  static void SetISHW(bool ishaiwai);
  static void UseHosts(const ServerHosts& hosts);
  static const ServerHosts& Hosts();

  static std::string APPID();
  static std::string MONEYSIGN();
  static std::string AnalyticsURL();
  static std::string SUBSCIBEURL();
  static std::string BH_EVT_URL();
  static std::string EVENT_USET_INFO();
  static std::string EVENT_USER_PROP();
  static std::string MUTIPLELANGUAGE();
  static std::string APP_RESURL();
  static std::string WHITENAMEURL();
  static std::string SERVER_LIST_URL();
  static std::string CREATE_ROLE_URL();
  static std::string LOGIN_URL();
  static std::string NOTICE_URL();
  static std::string CREATE_ORDER_URL();
  static std::string TEST_CREATE_ORDER_URL();
  static std::string WEWECHATINFO();

  // "zh_tw", "zh" or "en"; any other language logs a warning and gives "en".
  static std::string LanguageToUrlName(engine::SystemLanguage language);
  // The game-server base of the chosen region (ends with "/").
  static std::string GameBase();

 private:
  static constexpr std::string_view HW_APPID = "dedo38";
  static constexpr std::string_view GN_APPID = "tarvex";
  static constexpr std::string_view HW_MONEYSIGN = "USD";
  static constexpr std::string_view GN_MONEYSIGN = "CNY";
  static constexpr std::string_view HW_APP_RESURL = "/?op=info";
  static constexpr std::string_view GN_APP_RESURL = "tarvex_ver/?op=info";
  static constexpr std::string_view HW_WHITENAMEURL = "/";
  static constexpr std::string_view GN_WHITENAMEURL = "tarvex_white/";
  static constexpr std::string_view HW_LOGIN_URL = "game_server/do_enter_game_common?appId=dedo38";
  static constexpr std::string_view GN_LOGIN_URL = "game_server/do_enter_game_tarvex?appId=tarvex";
  static constexpr std::string_view HW_NOTICE_URL = "game_server/get_notice?appId=dedo38";
  static constexpr std::string_view GN_NOTICE_URL = "game_server/get_notice?gameId=tarvex&appId=tarvex";
  static constexpr std::string_view HW_CREATE_ORDER_URL = "gpays/sdk/create_order?appId=dedo38";
  static constexpr std::string_view GN_CREATE_ORDER_URL = "gpays/sdk/create_order?appId=tarvex";
  static constexpr std::string_view WE_CREATE_ORDER_URL = "gpays/create_order2?appId=tarvex";
  static constexpr std::string_view WE_WECHATINFO = "gpays/code_to_session?channel=wx&platform=wx&appId=tarvex&code=";

  static std::string EventBase();

  static inline bool s_IsHW = false;
};
