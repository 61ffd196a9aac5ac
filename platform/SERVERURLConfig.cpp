/*
 * Builds server addresses by joining a host base, chosen by the region flag, with a fixed path.
 * The flag and the installed hosts are shared static state read on each call, so a text already
 * returned does not follow a later SetISHW or UseHosts. During static initialisation the
 * language-table loader is also given a function that yields its address.
 */
#include "platform/SERVERURLConfig.h"

#include "engine/app/Application.h"
#include "framework/MyDebuger.h"
#include "ui/localization/LanguageTableAddress.h"

namespace {

// A function-local static is built on first use, so static initialisers elsewhere can reach the
// hosts whatever the initialisation order.
ServerHosts& Installed() {
  static ServerHosts hosts;
  return hosts;
}

// The language-table loader sits below this table, so the table hands it the address at start.
const bool languageTableAddressInstalled = [] {
  // A function is handed over instead of a finished text, because region and hosts may still be
  // changed after static initialisation.
  Localization::LanguageTableAddress::Install([] { return SERVERURLConfig::MUTIPLELANGUAGE(); });
  return true;
}();

}  // namespace

void SERVERURLConfig::SetISHW(bool ishaiwai) { s_IsHW = ishaiwai; }
void SERVERURLConfig::UseHosts(const ServerHosts& hosts) { Installed() = hosts; }
// The reference is to the live table: a later UseHosts changes what its holder sees.
const ServerHosts& SERVERURLConfig::Hosts() { return Installed(); }

std::string SERVERURLConfig::GameBase() { return s_IsHW ? Hosts().HW_SERVER_HEAD : Hosts().GN_SERVER_HEAD; }
std::string SERVERURLConfig::EventBase() { return s_IsHW ? Hosts().HW_SUBSCIBEURL : Hosts().GN_SUBSCIBEURL; }

std::string SERVERURLConfig::APPID() { return std::string(s_IsHW ? HW_APPID : GN_APPID); }
std::string SERVERURLConfig::MONEYSIGN() { return std::string(s_IsHW ? HW_MONEYSIGN : GN_MONEYSIGN); }
std::string SERVERURLConfig::AnalyticsURL() { return s_IsHW ? Hosts().HW_AnalyticsURL : Hosts().GN_AnalyticsURL; }
std::string SERVERURLConfig::SUBSCIBEURL() { return EventBase(); }
std::string SERVERURLConfig::BH_EVT_URL() { return EventBase() + "bh_event"; }
std::string SERVERURLConfig::EVENT_USET_INFO() { return EventBase() + "event_user_info"; }
std::string SERVERURLConfig::EVENT_USER_PROP() { return EventBase() + "event_user_prop"; }
std::string SERVERURLConfig::MUTIPLELANGUAGE() { return EventBase() + "common/get_mult_language_url"; }

// The slash comes from different sides. The domestic base ends with "/" and the path starts with
// "tarvex_ver/"; the overseas server ends with its port, so its path "/?op=info" brings the slash.
std::string SERVERURLConfig::APP_RESURL() {
  return s_IsHW ? Hosts().HW_VERSION_SERVER + std::string(HW_APP_RESURL) : Hosts().GN_SUBSCIBEURL + std::string(GN_APP_RESURL);
}

std::string SERVERURLConfig::WHITENAMEURL() {
  return s_IsHW ? Hosts().HW_WHITE_SERVER + std::string(HW_WHITENAMEURL)
                : Hosts().GN_SUBSCIBEURL + std::string(GN_WHITENAMEURL);
}

std::string SERVERURLConfig::SERVER_LIST_URL() { return GameBase() + "game_server/server_list?appId=" + APPID(); }
std::string SERVERURLConfig::CREATE_ROLE_URL() { return GameBase() + "game_server/create_role?appId=" + APPID(); }
// The login and notice paths already contain the app id, unlike the two addresses above that
// append APPID(). A changed id has to be changed in those constants too.
std::string SERVERURLConfig::LOGIN_URL() { return GameBase() + std::string(s_IsHW ? HW_LOGIN_URL : GN_LOGIN_URL); }
std::string SERVERURLConfig::NOTICE_URL() { return GameBase() + std::string(s_IsHW ? HW_NOTICE_URL : GN_NOTICE_URL); }

// Only the domestic region looks at the platform: a WebGL player gets the "gpays/create_order2"
// path, while overseas uses one path everywhere.
std::string SERVERURLConfig::CREATE_ORDER_URL() {
  if (s_IsHW) return GameBase() + std::string(HW_CREATE_ORDER_URL);
  const bool webPlayer = engine::Application::Platform() == engine::RuntimePlatform::WebGLPlayer;
  return GameBase() + std::string(webPlayer ? WE_CREATE_ORDER_URL : GN_CREATE_ORDER_URL);
}

std::string SERVERURLConfig::TEST_CREATE_ORDER_URL() {
  return GameBase() + "test_gpays/sdk/create_order?appId=" + APPID();
}

// The WeChat mini-game exists only at home, so the region is not read.
std::string SERVERURLConfig::WEWECHATINFO() { return Hosts().GN_SERVER_HEAD + std::string(WE_WECHATINFO); }

std::string SERVERURLConfig::LanguageToUrlName(engine::SystemLanguage language) {
  switch (language) {
    case engine::SystemLanguage::ChineseTraditional: return "zh_tw";
    case engine::SystemLanguage::ChineseSimplified: return "zh";
    // These names differ from the region flag's concern: the result depends on the language alone.
    case engine::SystemLanguage::English: return "en";
    default: break;
  }
  MyDebuger::LogWarning("Not found Language Type " + engine::SystemLanguageName(language));
  return "en";
}
