// The two web-request downloaders and the certificate handler, against the loopback server: names
// from the address, cache-busting with the UTC minute, progress held below 1 until the file is
// written, the retried download, and TLS trust.

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "assets/BypassCertificate.h"
#include "assets/DownLoadAssetBundle.h"
#include "assets/FileTool.h"
#include "assets/WebRequestDownLoad.h"
#include "engine/core/IOError.h"
#include "engine/core/Time.h"
#include "engine/web/WebRequestError.h"
#include "engine/web/WebTrust.h"
#include "support/lang/Exceptions.h"
#include "engine/tasks/Task.h"
#include "tests/fixtures/ContentServer.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/TestCertificates.h"
#include "tests/fixtures/WebPump.h"

namespace {

using BrimelFrame::ABFrame::DownLoadAssetBundle;
using BrimelFrame::ABFrame::WebRequestDownLoad;
using engine::tasks::Task;
using vostre::test::ContentServer;
using vostre::test::StepUntil;
using vostre::test::TempFolder;
using vostre::test::TestWorld;

// Steps of 11 through 26 letters visit each letter once before repeating, giving "alwh" at the
// start. Lost or moved bytes thus change the text unless the shift is a multiple of 26.
std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 11) % 26);
  return bytes;
}

TEST(DownLoadItemNames, FromTheAddress) {
  struct Case {
    std::string url, noExt, ext, saveFile;
    bool safe;
  };
  // The name is what follows the last slash, and its last dot starts the extension, so "c.tar.gz"
  // splits into "c.tar" and ".gz". An address ending in a slash leaves no name, and ".." leaves
  // "." once the empty extension is split off; both count as unsafe.
  const std::vector<Case> cases = {
      {"http://h/a/b.zip", "b", ".zip", "S/b.zip", true},
      {"http://h/a/readme", "readme", "", "S/readme", true},
      {"http://h/a/c.tar.gz", "c.tar", ".gz", "S/c.tar.gz", true},
      {"http://h/a/", "", "", "S/", false},
      {"http://h/..", ".", "", "S/.", false},
  };
  for (const auto& c : cases) {
    DownLoadAssetBundle item(c.url, "S");
    EXPECT_EQ(item.FileNameNoExt(), c.noExt) << c.url;
    EXPECT_EQ(item.FileExt(), c.ext) << c.url;
    EXPECT_EQ(item.SaveFilePath(), c.saveFile) << c.url;
    EXPECT_EQ(item.SafeFileName(), c.safe) << c.url;
  }
}

TEST(FileToolTest, NeedsTheFolder) {
  TempFolder folder;
  const std::vector<uint8_t> bytes{1, 2, 3};
  BrimelFrame::FileTool::CreateFile(folder.File("a.bin"), bytes);
  EXPECT_EQ(TempFolder::ReadBytes(folder.File("a.bin")), bytes);
  // CreateFile does not make missing parent folders; it throws instead.
  EXPECT_THROW(BrimelFrame::FileTool::CreateFile(folder.File("missing/a.bin"), bytes), engine::IOError);
}

class DownloadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    served.Write("b.zip", body);
    // The clock stands at 365 whole days and 7 minutes after the epoch, so the minute of the hour
    // is 7. The cache-busting query is compared with that number.
    world.world.clock().SetWallClock(std::chrono::system_clock::time_point(std::chrono::minutes(60 * 24 * 365 + 7)));
  }

  template <class T>
  bool Run(const Task<T>& task) {
    // This only waits for the end. A failure stays inside the task, so a test still has to call
    // Result() to see it.
    return StepUntil(world, [&] { return task.IsCompleted(); });
  }

  // The server is built from the path of served, so served must stay declared before it.
  const std::string body = Pattern(200 * 1024);
  TempFolder served;
  TempFolder saved;
  ContentServer server{served.Path()};
  TestWorld world;
};

TEST_F(DownloadersTest, DownLoadAssetBundleWritesTheFileThenReportsOne) {
  // Holding the body at 150 of 200 KiB, or 75 percent, gives a steady point at which to look at
  // progress and at the folder.
  server.PauseAfter("/b.zip", 150 * 1024);
  DownLoadAssetBundle item(server.Url("/b.zip"), saved.Path());
  int callbacks = 0;
  Task<void> task = item.DownLoad(true, [&] { ++callbacks; });
  EXPECT_TRUE(item.StartDownLoad());
  ASSERT_TRUE(StepUntil(world, [&] { return item.GetCurLength() >= 150 * 1024; }));
  EXPECT_GT(item.GetProgress(), 0.5f);
  EXPECT_LE(item.GetProgress(), 0.9f);
  // Nothing appears under the final name while the body is still arriving.
  EXPECT_FALSE(std::filesystem::exists(saved.File("b.zip")));
  server.Release("/b.zip");
  ASSERT_TRUE(Run(task));
  // Result() would throw here if the download had failed.
  task.Result();
  EXPECT_EQ(saved.Read("b.zip"), body);
  EXPECT_EQ(item.GetProgress(), 1.0f);
  // After success the length reads 0 and StartDownLoad() turns false again, so progress is what
  // tells a finished item.
  EXPECT_EQ(item.GetLength(), 0);
  EXPECT_FALSE(item.StartDownLoad());
  EXPECT_EQ(callbacks, 1);
  // Passing true to DownLoad appends the minute as the query; the failure test passes false and
  // finds an empty query.
  EXPECT_EQ(server.LogFor("/b.zip").at(0).query, "7");
  item.Destory();
  // Destory resets the progress even of a finished download.
  EXPECT_EQ(item.GetProgress(), 0.0f);
}

TEST_F(DownloadersTest, DownLoadAssetBundleFailureWritesNothing) {
  DownLoadAssetBundle item(server.Url("/absent.zip"), saved.Path());
  Task<void> task = item.DownLoad(false);
  ASSERT_TRUE(Run(task));
  EXPECT_THROW(task.Result(), engine::WebRequestError);
  // Unlike after a success, the started flag stays set after a failure.
  EXPECT_TRUE(item.StartDownLoad());
  EXPECT_TRUE(saved.Entries().empty());
  EXPECT_EQ(server.LogFor("/absent.zip").at(0).query, "");

  DownLoadAssetBundle nameless(server.Url("/"), saved.Path());
  // With no file name the call itself throws, so there is no task to wait for.
  EXPECT_THROW((void)nameless.DownLoad(false), support::lang::ArgumentError);
}

TEST_F(DownloadersTest, WebRequestDownLoadRetriesEverySecond) {
  // The first two requests get status 500 and the third succeeds, which accounts for the three
  // logged requests and at least two seconds of waiting below.
  server.FailFirst("/b.zip", 2, 500);
  WebRequestDownLoad downloader;
  int callbacks = 0;
  downloader.DownLoad(server.Url("/b.zip"), saved.File("b.zip"), [&] { ++callbacks; });
  ASSERT_TRUE(StepUntil(world, [&] { return downloader.IsDone(); }));
  EXPECT_EQ(saved.Read("b.zip"), body);
  EXPECT_EQ(callbacks, 1);
  EXPECT_GE(engine::Time::time(), 2.0f);
  EXPECT_EQ(server.LogFor("/b.zip").size(), 3u);
}

TEST_F(DownloadersTest, WebRequestDownLoadCloseEndsTheRetries) {
  // With 1000 failures queued the download cannot succeed during the test, so only Close can end
  // the retries.
  server.FailFirst("/b.zip", 1000, 500);
  WebRequestDownLoad downloader;
  downloader.DownLoad(server.Url("/b.zip"), saved.File("b.zip"), {});
  ASSERT_TRUE(StepUntil(world, [&] { return server.LogFor("/b.zip").size() == 2; }));
  downloader.Close();
  EXPECT_EQ(downloader.Progress(), 0.0f);
  world.Step(400);
  // Two requests were logged before Close; one more is tolerated, but the 400 steps must not bring
  // a longer series.
  EXPECT_LE(server.LogFor("/b.zip").size(), 3u);
  EXPECT_FALSE(downloader.IsDone());
}

// DER bytes of every certificate in a PEM file, in file order.
engine::CertificateChain ReadChain(const std::string& pemFile) {
  engine::CertificateChain chain;
  FILE* file = std::fopen(pemFile.c_str(), "r");
  // A file that cannot be opened gives an empty chain, which a caller has to check before
  // expecting a refusal to mean anything.
  if (!file) return chain;
  // PEM_read_X509 returns null at the end of the file and also at an entry it cannot read, so
  // either one ends the loop.
  while (X509* certificate = PEM_read_X509(file, nullptr, nullptr, nullptr)) {
    // A null pointer makes i2d_X509 allocate the buffer itself, which is why it is released with
    // OPENSSL_free. On failure the size is not positive and nothing is added.
    unsigned char* der = nullptr;
    const int size = i2d_X509(certificate, &der);
    if (size > 0) chain.emplace_back(der, der + size);
    OPENSSL_free(der);
    X509_free(certificate);
  }
  std::fclose(file);
  return chain;
}

class CertificateTest : public ::testing::Test {
 protected:
  // The extra CA is set through a static call and outlives the test object, so it is cleared to
  // keep it from reaching later tests.
  void TearDown() override { engine::WebTrust::SetExtraCaFile(""); }
  TempFolder folder;
  vostre::test::TestCertificates certificates{folder.Path()};
};

TEST_F(CertificateTest, ValidatesInTheStandardWayOnly) {
  using Vostrelin::WebRequest::BypassCertificate;
  const auto good = ReadChain(certificates.server().certificate);
  ASSERT_FALSE(good.empty());
  EXPECT_FALSE(BypassCertificate().ValidateCertificate(good));  // the test CA is not trusted yet
  // An empty chain and bytes that are no certificate must be refused, not crash.
  EXPECT_FALSE(BypassCertificate().ValidateCertificate({}));
  EXPECT_FALSE(BypassCertificate().ValidateCertificate({{1, 2, 3}}));
  // The same chain is refused before this line and accepted after it, so trust in the CA is what
  // decides.
  engine::WebTrust::SetExtraCaFile(certificates.caFile());
  EXPECT_TRUE(BypassCertificate().ValidateCertificate(good));
  EXPECT_TRUE(BypassCertificate("127.0.0.1").ValidateCertificate(good));
  // The host name is compared when the handler is given one, so this chain is tried with
  // 127.0.0.1.
  EXPECT_FALSE(BypassCertificate("127.0.0.1").ValidateCertificate(ReadChain(certificates.wrongHost().certificate)));
  EXPECT_FALSE(BypassCertificate().ValidateCertificate(ReadChain(certificates.expired().certificate)));
  EXPECT_FALSE(BypassCertificate().ValidateCertificate(ReadChain(certificates.untrusted().certificate)));
}

TEST_F(CertificateTest, DownloadOverTlsNeedsATrustedCertificate) {
  TempFolder served;
  TempFolder saved;
  served.Write("b.zip", "tls body");
  ContentServer tls(served.Path(), certificates.server());
  TestWorld world;
  // This download has to finish before the CA is added below, or it would no longer show the
  // refusal.
  DownLoadAssetBundle refused(tls.Url("/b.zip"), saved.Path());
  Task<void> first = refused.DownLoad(false);
  ASSERT_TRUE(StepUntil(world, [&] { return first.IsCompleted(); }));
  EXPECT_THROW(first.Result(), engine::WebRequestError);
  EXPECT_TRUE(saved.Entries().empty());

  engine::WebTrust::SetExtraCaFile(certificates.caFile());
  // Same server and same address as before, so the added CA alone explains the success.
  DownLoadAssetBundle trusted(tls.Url("/b.zip"), saved.Path());
  Task<void> second = trusted.DownLoad(false);
  ASSERT_TRUE(StepUntil(world, [&] { return second.IsCompleted(); }));
  second.Result();
  EXPECT_EQ(saved.Read("b.zip"), "tls body");
}

}  // namespace
