// Certificate checks of web requests and the background client against HTTPS loopback servers
// with certificates made for the test.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/BackgroundHttpClient.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebTrust.h"
#include "tests/fixtures/ContentServer.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/TestCertificates.h"
#include "tests/fixtures/WebPump.h"

namespace {

using engine::WebRequest;
using engine::WebRequestResult;
using vostre::test::CertificatePair;
using vostre::test::ContentServer;
using vostre::test::StepUntil;
using vostre::test::TempFolder;
using vostre::test::TestCertificates;
using vostre::test::TestWorld;

// Gives a fixed answer and records how it was asked, so a test can tell a refusal by the handler
// from one made before the handler was reached. The call count is atomic but chainLength is a
// plain field, so read it only after the request has ended.
class CountingHandler : public engine::CertificateHandler {
 public:
  explicit CountingHandler(bool answer) : answer_(answer) {}
  bool ValidateCertificate(const engine::CertificateChain& chain) override {
    ++calls;
    chainLength = chain.size();
    return answer_;
  }
  std::atomic<int> calls{0};
  size_t chainLength = 0;

 private:
  bool answer_;
};

class WebTlsTest : public ::testing::Test {
 protected:
  WebTlsTest() { content.Write("a.txt", "secure"); }

  // Replaces a server that is already running. It has to be called before Fetch, which uses the
  // optional without checking it.
  void Serve(const CertificatePair& certificate) { server.emplace(content.Path(), certificate); }

  // Without a handler the request is left with the built-in certificate checks alone. As the
  // request is finished on return, the handler's counters can be read straight away.
  WebRequest Fetch(std::shared_ptr<engine::CertificateHandler> handler = nullptr) {
    auto request = WebRequest::Get(server->Url("/a.txt"));
    if (handler) request.SetCertificateHandler(std::move(handler));
    auto wait = request.Send();
    EXPECT_TRUE(StepUntil(world, wait.condition));
    return request;
  }

  TempFolder keys;
  TempFolder content;
  // Built from the path of the keys folder, so it has to be declared after that folder; the server
  // likewise follows the content it serves.
  TestCertificates certificates{keys.Path()};
  std::optional<ContentServer> server;
  TestWorld world;
};

TEST_F(WebTlsTest, TheTestCaIsTrustedOnlyOnceConfigured) {
  Serve(certificates.server());
  // This fetch has to come before the CA file is set. Server and certificate are the same in both
  // fetches, so the setting alone makes the difference.
  auto refused = Fetch();
  EXPECT_EQ(refused.result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(refused.error().rfind("Unable to complete SSL connection", 0), 0u) << refused.error();

  engine::WebTrust::SetExtraCaFile(certificates.caFile());
  auto accepted = Fetch();
  EXPECT_EQ(accepted.result(), WebRequestResult::Success) << accepted.error();
  EXPECT_EQ(accepted.text(), "secure");
}

TEST_F(WebTlsTest, BadPeersAreRefused) {
  engine::WebTrust::SetExtraCaFile(certificates.caFile());
  struct Case {
    const CertificatePair* certificate;
    std::string reason;
  };
  // Each certificate has a single expected reason, compared as part of the full text, so a peer
  // refused for some other fault fails the test. The host case reads "IP address mismatch" because
  // the URL names the server by address, not by a DNS name.
  for (const Case& c : {Case{&certificates.untrusted(), "self-signed certificate in certificate chain"},
                        Case{&certificates.wrongHost(), "IP address mismatch"},
                        Case{&certificates.expired(), "certificate has expired"}}) {
    Serve(*c.certificate);
    auto request = Fetch();
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError) << c.reason;
    EXPECT_EQ(request.error(), "Unable to complete SSL connection: SSL certificate problem: " + c.reason + " (127.0.0.1:" +
                                   std::to_string(server->port()) + "/a.txt)");
    // Ended only after the check above has read its port. The next round then starts a new server
    // with the next certificate.
    server.reset();
  }
}

TEST_F(WebTlsTest, HandlerCanRefuseAVerifiedPeer) {
  engine::WebTrust::SetExtraCaFile(certificates.caFile());
  Serve(certificates.server());
  auto refusing = std::make_shared<CountingHandler>(false);
  auto request = Fetch(refusing);
  EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
  // The certificate itself is valid here, so the connection fails purely because the handler said
  // no. One call per request is expected, not one per certificate in the chain.
  EXPECT_EQ(refusing->calls, 1);
  EXPECT_EQ(refusing->chainLength, 2u);  // the server's certificate, then the root

  // The next request, with an accepting handler, is asked again on a fresh connection.
  auto accepting = std::make_shared<CountingHandler>(true);
  EXPECT_EQ(Fetch(accepting).result(), WebRequestResult::Success);
  EXPECT_EQ(accepting->calls, 1);
}

// The handler is asked only once the normal verification has passed, which the count of 0 shows.
// It can therefore make the rules stricter but never looser: a handler that accepts everything
// does not rescue an untrusted, misnamed or expired certificate.
TEST_F(WebTlsTest, HandlerCannotAcceptARefusedPeer) {
  engine::WebTrust::SetExtraCaFile(certificates.caFile());
  for (const CertificatePair* certificate : {&certificates.untrusted(), &certificates.wrongHost(), &certificates.expired()}) {
    Serve(*certificate);
    auto accepting = std::make_shared<CountingHandler>(true);
    EXPECT_EQ(Fetch(accepting).result(), WebRequestResult::ConnectionError) << certificate->certificate;
    EXPECT_EQ(accepting->calls, 0) << certificate->certificate;
    server.reset();
  }
}

TEST_F(WebTlsTest, BackgroundClientFollowsTheSameRules) {
  engine::WebTrust::SetExtraCaFile(certificates.caFile());
  const std::atomic<bool> stop{false};
  std::string received;
  // The body may arrive in several pieces, so each is appended and the whole text is compared only
  // after Get has returned.
  auto collect = [&](std::span<const uint8_t> piece) {
    received.append(piece.begin(), piece.end());
    return true;
  };
  engine::BackgroundHttpClient client;
  Serve(certificates.server());
  const auto ok = client.Get(server->Url("/a.txt"), 0, collect, stop);
  EXPECT_TRUE(ok.ok) << ok.error;
  EXPECT_EQ(received, "secure");

  auto refusing = std::make_shared<CountingHandler>(false);
  // The handler belongs to the client and applies to its later requests. The same client has just
  // fetched from this server with success, yet the count of 1 shows that the new handler is still
  // asked.
  client.SetCertificateHandler(refusing);
  EXPECT_FALSE(client.Head(server->Url("/a.txt")).ok);
  EXPECT_EQ(refusing->calls, 1);

  // From here on the handler would accept any chain, so the refusals below must come from the
  // verification itself. The client is kept while the servers change.
  client.SetCertificateHandler(std::make_shared<CountingHandler>(true));
  for (const CertificatePair* certificate : {&certificates.untrusted(), &certificates.wrongHost()}) {
    server.reset();
    Serve(*certificate);
    const auto refused = client.Head(server->Url("/a.txt"));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error.rfind("Unable to complete SSL connection", 0), 0u) << refused.error;
  }
}

}  // namespace
