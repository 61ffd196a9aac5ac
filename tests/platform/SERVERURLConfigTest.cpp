/*
 * Compares each address that SERVERURLConfig builds with the full text expected for the overseas
 * and the domestic region. The fixture installs invented hosts, the Endpoints table pairs each
 * getter with its two results, and the tests switch the region flag and read the table again.
 * Hosts, region and platform are process-wide, so the tests depend on SetUp and TearDown to start
 * from the domestic region. The remaining tests cover the web player, language names, the default
 * hosts and the hook for the language table.
 */
#include "platform/SERVERURLConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/SystemLanguage.h"
#include "framework/MyDebuger.h"
#include "tests/fixtures/CapturedLog.h"
#include "ui/localization/LanguageTableAddress.h"

namespace {

using engine::LogChannel;
using engine::SystemLanguage;

ServerHosts TestHosts() {
  ServerHosts hosts;
  hosts.HW_SERVER_HEAD = "https://hw-game.test/";
  hosts.GN_SERVER_HEAD = "https://gn-game.test/";
  hosts.HW_SUBSCIBEURL = "https://hw-event.test/";
  hosts.GN_SUBSCIBEURL = "https://gn-event.test/";
  hosts.HW_AnalyticsURL = "https://hw-analytics.test";
  hosts.GN_AnalyticsURL = "https://gn-analytics.test";
  hosts.HW_VERSION_SERVER = "http://hw-version.test:10104";
  hosts.HW_WHITE_SERVER = "https://hw-white.test:10115";
  return hosts;
}

class EndpointTable : public testing::Test {
 protected:
  void SetUp() override {
    SERVERURLConfig::UseHosts(TestHosts());
    MyDebuger::InitLogger(LogLevel::All);
  }
  // Region and platform outlive the test, so both are put back here; a flag left on would break
  // the next test that expects domestic addresses.
  void TearDown() override {
    SERVERURLConfig::SetISHW(false);
    engine::Application::Reset();
  }
  vostre::test::CapturedLog log;
};

// Holds the getter and not its result, so the address is built anew at each read.
struct Endpoint {
  const char* name;
  std::function<std::string()> read;
  std::string overseas;
  std::string domestic;
};

const std::vector<Endpoint>& Endpoints() {
  // Built once, on first use, and shared by the tests. That is possible because the rows hold
  // functions and fixed texts, neither of which depends on the current region.
  static const std::vector<Endpoint> endpoints{
      {"APPID", SERVERURLConfig::APPID, "dedo38", "tarvex"},
      {"MONEYSIGN", SERVERURLConfig::MONEYSIGN, "USD", "CNY"},
      {"AnalyticsURL", SERVERURLConfig::AnalyticsURL, "https://hw-analytics.test", "https://gn-analytics.test"},
      {"SUBSCIBEURL", SERVERURLConfig::SUBSCIBEURL, "https://hw-event.test/", "https://gn-event.test/"},
      {"BH_EVT_URL", SERVERURLConfig::BH_EVT_URL, "https://hw-event.test/bh_event", "https://gn-event.test/bh_event"},
      {"EVENT_USET_INFO", SERVERURLConfig::EVENT_USET_INFO, "https://hw-event.test/event_user_info",
       "https://gn-event.test/event_user_info"},
      {"EVENT_USER_PROP", SERVERURLConfig::EVENT_USER_PROP, "https://hw-event.test/event_user_prop",
       "https://gn-event.test/event_user_prop"},
      {"MUTIPLELANGUAGE", SERVERURLConfig::MUTIPLELANGUAGE, "https://hw-event.test/common/get_mult_language_url",
       "https://gn-event.test/common/get_mult_language_url"},
      // The overseas version server speaks plain HTTP only.
      {"APP_RESURL", SERVERURLConfig::APP_RESURL, "http://hw-version.test:10104/?op=info",
       "https://gn-event.test/tarvex_ver/?op=info"},
      {"WHITENAMEURL", SERVERURLConfig::WHITENAMEURL, "https://hw-white.test:10115/", "https://gn-event.test/tarvex_white/"},
      {"SERVER_LIST_URL", SERVERURLConfig::SERVER_LIST_URL, "https://hw-game.test/game_server/server_list?appId=dedo38",
       "https://gn-game.test/game_server/server_list?appId=tarvex"},
      {"CREATE_ROLE_URL", SERVERURLConfig::CREATE_ROLE_URL, "https://hw-game.test/game_server/create_role?appId=dedo38",
       "https://gn-game.test/game_server/create_role?appId=tarvex"},
      {"LOGIN_URL", SERVERURLConfig::LOGIN_URL, "https://hw-game.test/game_server/do_enter_game_common?appId=dedo38",
       "https://gn-game.test/game_server/do_enter_game_tarvex?appId=tarvex"},
      {"NOTICE_URL", SERVERURLConfig::NOTICE_URL, "https://hw-game.test/game_server/get_notice?appId=dedo38",
       "https://gn-game.test/game_server/get_notice?gameId=tarvex&appId=tarvex"},
      {"CREATE_ORDER_URL", SERVERURLConfig::CREATE_ORDER_URL, "https://hw-game.test/gpays/sdk/create_order?appId=dedo38",
       "https://gn-game.test/gpays/sdk/create_order?appId=tarvex"},
      {"TEST_CREATE_ORDER_URL", SERVERURLConfig::TEST_CREATE_ORDER_URL,
       "https://hw-game.test/test_gpays/sdk/create_order?appId=dedo38",
       "https://gn-game.test/test_gpays/sdk/create_order?appId=tarvex"},
      // The WeChat mini-game exists only at home: the overseas flag changes nothing.
      {"WEWECHATINFO", SERVERURLConfig::WEWECHATINFO,
       "https://gn-game.test/gpays/code_to_session?channel=wx&platform=wx&appId=tarvex&code=",
       "https://gn-game.test/gpays/code_to_session?channel=wx&platform=wx&appId=tarvex&code="},
  };
  return endpoints;
}

// Does not set the flag itself: it checks the state a program has before anyone chooses a region.
TEST_F(EndpointTable, WithoutTheOverseasFlagEveryAddressIsDomestic) {
  for (const auto& e : Endpoints()) EXPECT_EQ(e.read(), e.domestic) << e.name;
}

TEST_F(EndpointTable, EveryAddressFollowsTheRegionAtTheMomentItIsRead) {
  SERVERURLConfig::SetISHW(true);
  for (const auto& e : Endpoints()) EXPECT_EQ(e.read(), e.overseas) << e.name;
  // Switching back catches an address that was stored on its first read instead of following the
  // flag.
  SERVERURLConfig::SetISHW(false);
  for (const auto& e : Endpoints()) EXPECT_EQ(e.read(), e.domestic) << e.name;
  // Reading addresses must not log anything, in either region.
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(EndpointTable, TheWebPlayerHasItsOwnDomesticOrderAddressOnly) {
  engine::Application::SetPlatform(engine::RuntimePlatform::WebGLPlayer);
  // The web player changes the path to create_order2 at home. Overseas it gets the same address as
  // other platforms, so the region is decided before the platform.
  EXPECT_EQ(SERVERURLConfig::CREATE_ORDER_URL(), "https://gn-game.test/gpays/create_order2?appId=tarvex");
  SERVERURLConfig::SetISHW(true);
  EXPECT_EQ(SERVERURLConfig::CREATE_ORDER_URL(), "https://hw-game.test/gpays/sdk/create_order?appId=dedo38");
}

TEST_F(EndpointTable, LanguageNamesOfServerFiles) {
  struct Case {
    SystemLanguage language;
    const char* name;
  };
  // Japanese stands for a language without a name of its own: it falls back to "en", the same text
  // English gets, and only the warning tells the two apart.
  const Case cases[] = {{SystemLanguage::ChineseTraditional, "zh_tw"},
                        {SystemLanguage::ChineseSimplified, "zh"},
                        {SystemLanguage::English, "en"},
                        {SystemLanguage::Japanese, "en"}};
  for (const auto& c : cases) EXPECT_EQ(SERVERURLConfig::LanguageToUrlName(c.language), c.name);
  // Comparing the whole list also proves that the three known languages log no warning.
  EXPECT_EQ(log->Texts(LogChannel::Warning), std::vector<std::string>{"[MyLog]Not found Language Type Japanese"});
}

TEST_F(EndpointTable, TheSampleHostsAreSecureExceptTheOverseasVersionServer) {
  // Default-built on purpose: this test looks at the hosts the struct comes with, not at those
  // installed by SetUp.
  const ServerHosts sample;
  for (const std::string* host : {&sample.HW_SERVER_HEAD, &sample.GN_SERVER_HEAD, &sample.HW_SUBSCIBEURL,
                                  &sample.GN_SUBSCIBEURL, &sample.HW_AnalyticsURL, &sample.GN_AnalyticsURL,
                                  &sample.HW_WHITE_SERVER})
    EXPECT_EQ(host->rfind("https://", 0), 0u) << *host;
  EXPECT_EQ(sample.HW_VERSION_SERVER.rfind("http://", 0), 0u);
  EXPECT_NE(sample.HW_VERSION_SERVER.find(":10104"), std::string::npos);
  EXPECT_NE(sample.HW_WHITE_SERVER.find(":10115"), std::string::npos);
  // Addresses are joined as plain text, so a default head without its final slash would run the
  // host into the path. The analytics host is used as it stands and must not have one.
  EXPECT_EQ(sample.GN_SERVER_HEAD.back(), '/');
  EXPECT_EQ(sample.GN_SUBSCIBEURL.back(), '/');
  EXPECT_NE(sample.GN_AnalyticsURL.back(), '/');
}

// The language-table loader below this layer asks the table through the hook it installed at start.
TEST_F(EndpointTable, TheLanguageTableLoaderGetsItsAddressFromTheTable) {
  // Asserted first because the next lines call through the hook.
  ASSERT_TRUE(Localization::LanguageTableAddress::IsInstalled());
  EXPECT_EQ(Localization::LanguageTableAddress::Get(), "https://gn-event.test/common/get_mult_language_url");
  // The hook has to ask again at each call; an address kept from installation time would still be
  // the domestic one.
  SERVERURLConfig::SetISHW(true);
  EXPECT_EQ(Localization::LanguageTableAddress::Get(), "https://hw-event.test/common/get_mult_language_url");
}

}  // namespace
