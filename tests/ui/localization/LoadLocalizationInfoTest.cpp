/*
 * Runs the remote language table fetch against a local TLS server. The loader asks an address
 * service for the table's location, cuts the address out of the reply, downloads the table and
 * hands it to the localization manager, while a font object brings its fonts and languages along.
 * Tests set the server's answers first, start the fetch, then step the world until the loader or a
 * log shows the result. The server's request log proves how often each address was asked, and the
 * reload count how often the loader began.
 */
#include "ui/localization/LoadLocalizationInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/ObjectFinds.h"
#include "engine/web/WebTrust.h"
#include "tests/fixtures/ContentServer.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/TestCertificates.h"
#include "tests/ui/localization/LocalizationFixture.h"
#include "ui/localization/LanguageTableAddress.h"
#include "ui/localization/LocalizationFonts.h"
#include "ui/localization/LocalizationManager.h"

namespace {

using engine::LogChannel;
using engine::SystemLanguage;
using Localization::LoadLocalizationInfo;
using Localization::LocalizationManager;

constexpr const char* kService = "/common/get_mult_language_url";
constexpr const char* kRemoteTable = "KEY,ChineseSimplified,English\nhello,你好,Hello\n";

class RemoteTableFetch : public vostre::test::LocalizationFixture {
 protected:
  // The certificate authority and the address provider have to be in place before a fetch starts.
  // `fontsTemplate` is set before `StartStore`, which files the template only if it has a value.
  void SetUp() override {
    LocalizationFixture::SetUp();
    engine::WebTrust::SetExtraCaFile(certificates.caFile());
    served.Write("t.csv", kRemoteTable);
    Localization::LanguageTableAddress::Install([this] { return server.Url(kService); });
    // Languages 40 and 10 are ChineseSimplified and English; the tests find this list and the
    // English line spacing of 1.5 in the manager afterwards.
    fontsTemplate =
        R"({"components": [{"type": "Localization.LocalizationFonts", "fields": {"languages": [40, 10],
             "langFonts": [{"lang": 10, "font": {"asset": "Body"}, "customLineSpacing": true, "lineSpacing": 1.5}]}}]})";
    writer.AddAsset("Body", engine::AssetKind::Font, R"({"fontSize": 28})");
    StartStore();
  }
  // The trust setting is static and outlasts the fixture, so it is set again here, while the
  // folder with the certificates still exists.
  void TearDown() override { engine::WebTrust::SetExtraCaFile(""); }

  int32_t FontObjects() const {
    int32_t count = 0;
    for (const auto& object : engine::FindObjectsOfType<Localization::LocalizationFonts>()) count += object ? 1 : 0;
    return count;
  }
  // Searches the texts of all channels for a part, so it also suits checks that something was
  // logged nowhere.
  bool Logged(const std::string& part) const {
    for (const auto& text : world.log->Texts()) {
      if (text.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // The order of these members matters: the certificates are written into `folder`, and the server
  // needs both `served` and the certificates. Destruction runs in reverse, so the server goes
  // before the folders it uses.
  vostre::test::TempFolder folder;
  vostre::test::TempFolder served;
  vostre::test::TestCertificates certificates{folder.Path()};
  vostre::test::ContentServer server{served.Path(), certificates.server()};
  LoadLocalizationInfo loader;
};

TEST_F(RemoteTableFetch, AnHttpAddressIsUpgradedAndTheTableIsLoadedOnce) {
  // The address service answers in plain "http"; the table itself is only fetched over TLS.
  std::string address = server.Url("/t.csv");
  // Swaps the five characters of "https" for "http" and keeps host and port, so the download works
  // only if the loader changes the scheme back.
  address.replace(0, 5, "http");
  server.Answer(kService, R"({"url":")" + address + R"("})");
  loader.LoadACLocalizationData();
  ASSERT_TRUE(StepUntil(world, [&] { return loader.loaded(); }));
  EXPECT_EQ(loader.acReloadCount(), 1);
  ASSERT_EQ(server.LogFor("/t.csv").size(), 1u);
  ASSERT_TRUE(LocalizationManager::ACLocalizationData);
  LocalizationManager& manager = LocalizationManager::Instance();
  EXPECT_EQ(manager.GetACStringFromKey("hello"), "你好");

  // The font object started: its fonts and languages are the manager's now.
  EXPECT_EQ(FontObjects(), 1);
  EXPECT_TRUE(manager.useCustomFonts);
  EXPECT_EQ(LocalizationManager::languages, (std::vector<SystemLanguage>{SystemLanguage::ChineseSimplified, SystemLanguage::English}));
  manager.SwitchLanguage(SystemLanguage::English);
  ASSERT_TRUE(manager.customFont);
  EXPECT_EQ(manager.customFont->lineSpacing, 1.5f);
  ASSERT_TRUE(manager.customFont->font);
  EXPECT_EQ(manager.customFont->font->FontSize(), 28);
  EXPECT_EQ(manager.GetACStringFromKey("hello"), "Hello");

  // A second call after success sends no request: the service's log and the reload count both
  // remain at 1.
  loader.LoadACLocalizationData();
  world.Step(10);
  EXPECT_EQ(server.LogFor(kService).size(), 1u);
  EXPECT_EQ(loader.acReloadCount(), 1);
}

// The server is told to fail 100 times, far more than the ten attempts, so no attempt can succeed
// by accident.
TEST_F(RemoteTableFetch, FailingRequestsAreTriedTenTimesTwoSecondsApartWithOneFontObject) {
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  server.FailFirst(kService, 100, 503);
  loader.LoadACLocalizationData();
  std::vector<float> attemptTimes;
  for (std::size_t attempt = 1; attempt <= 10; ++attempt) {
    ASSERT_TRUE(StepUntil(world, [&] { return server.LogFor(kService).size() >= attempt; })) << attempt;
    attemptTimes.push_back(engine::Time::time());
  }
  // The server logs a request before the client has handled its reply, so the tenth error needs
  // its own wait.
  ASSERT_TRUE(StepUntil(world, [&] { return world.log->Texts(LogChannel::Error).size() >= 10; }));
  world.Step(300);  // 4.7 s more: no eleventh attempt
  EXPECT_EQ(server.LogFor(kService).size(), 10u);
  EXPECT_EQ(loader.acReloadCount(), 10);
  EXPECT_FALSE(loader.loaded());
  for (std::size_t i = 1; i < attemptTimes.size(); ++i) EXPECT_GE(attemptTimes[i] - attemptTimes[i - 1], 2.0f) << i;
  EXPECT_EQ(FontObjects(), 1);

  const auto errors = world.log->Texts(LogChannel::Error);
  ASSERT_EQ(errors.size(), 10u);
  const std::string tail = " url:" + server.Url(kService) + " NetworkState ReachableViaCarrierDataNetwork";
  for (const auto& error : errors) {
    // Guards the subtraction below, which would wrap around for an error shorter than the tail.
    ASSERT_GT(error.size(), tail.size());
    EXPECT_EQ(error.substr(error.size() - tail.size()), tail) << error;
  }
}

// A retry starts over at the address service instead of repeating the download, so both addresses
// are asked twice. The font object is still made just once.
TEST_F(RemoteTableFetch, AFailedTableDownloadAsksTheServiceAgain) {
  server.Answer(kService, R"({"url":")" + server.Url("/t.csv") + R"("})");
  server.FailFirst("/t.csv", 1, 500);
  loader.LoadACLocalizationData();
  ASSERT_TRUE(StepUntil(world, [&] { return loader.loaded(); }));
  EXPECT_EQ(loader.acReloadCount(), 2);
  EXPECT_EQ(server.LogFor(kService).size(), 2u);
  EXPECT_EQ(server.LogFor("/t.csv").size(), 2u);
  EXPECT_EQ(FontObjects(), 1);
  EXPECT_EQ(LocalizationManager::Instance().GetACStringFromKey("hello"), "你好");
}

TEST_F(RemoteTableFetch, RepliesWithoutAUsableAddressEndTheFetchWithoutRetrying) {
  const std::string replies[] = {
      R"({"url":"ftp://h/t.csv"})",          // no "http" at all
      R"({"url":"https://h/t.csv)",          // no quote after the address
      R"("x" https://h/t.csv)",              // the last quote lies before it
  };
  for (const auto& reply : replies) {
    server.ClearLog();
    world.log->Clear();
    server.Answer(kService, reply);
    // Each reply gets a fresh loader, so no count or state from the previous reply can hide a
    // retry.
    LoadLocalizationInfo once;
    once.LoadACLocalizationData();
    ASSERT_TRUE(StepUntil(world, [&] { return !world.log->Texts(LogChannel::Error).empty(); })) << reply;
    // 200 frames last longer than the two seconds between attempts, so a retry would show up in
    // the server's log.
    world.Step(200);
    EXPECT_EQ(server.LogFor(kService).size(), 1u) << reply;
    EXPECT_EQ(world.log->Texts(LogChannel::Error), std::vector<std::string>{"The language table service named no table address"});
    EXPECT_FALSE(once.loaded());
    EXPECT_FALSE(LocalizationManager::ACLocalizationData);
  }
}

TEST_F(RemoteTableFetch, TheCutTakesTheFirstHttpsUpToTheLastQuote) {
  struct Case {
    const char* reply;
    const char* address;
  };
  // The cut runs from the first "https" to the last quote of the whole reply, not to the next one,
  // which is why the fourth case swallows the following field. A control character inside the cut
  // gives an empty address, as does a last quote that comes before "https".
  const Case cases[] = {
      {R"({"url":"https://h/t.csv"})", "https://h/t.csv"},
      {R"({"url":"http://h/t.csv"})", "https://h/t.csv"},
      {R"({"a":"http://x","url":"https://h/t.csv"})", "https://h/t.csv"},  // holds "https": no upgrade
      {R"({"a":"https://x","b":"y"})", "https://x\",\"b\":\"y"},             // up to the last quote
      {R"(https")", "https"},
      {"https\x01\"", ""},
      {R"("https)", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadLocalizationInfo::CutAddress(c.reply), c.address) << c.reply;
}

TEST_F(RemoteTableFetch, TheQueryOfAnAddressNeverReachesTheLog) {
  server.Answer(kService, R"({"url":")" + server.Url("/t.csv") + R"(?token=SECRET"})");
  loader.LoadACLocalizationData();
  ASSERT_TRUE(StepUntil(world, [&] { return loader.loaded(); }));
  // The token has to reach the server, so the query is dropped from the logged text only and not
  // from the request.
  EXPECT_EQ(server.LogFor("/t.csv").at(0).query, "token=SECRET");
  EXPECT_TRUE(Logged("LoadACLocalizationData url " + server.Url("/t.csv") + " take time"));
  EXPECT_FALSE(Logged("SECRET"));
}

}  // namespace
