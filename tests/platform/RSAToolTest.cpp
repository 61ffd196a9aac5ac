/*
 * Checks signing and verifying against a stored key pair and a stored signature. Sign must
 * reproduce the known signature exactly, and Verify must accept it only for the unchanged content.
 * The two kinds of bad input are kept apart: a wrong signature makes Verify return false, while an
 * unusable key raises RsaKeyError. TrySign turns that error into an empty optional and a log line.
 */
#include "platform/RSATool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/RsaKeySettings.h"
#include "tests/fixtures/CapturedLog.h"

namespace platform {
namespace {

// The test key pair is a settings file of the fixtures, as the build's key is a build setting; the
// known answer was made once with the openssl command-line tool (PKCS#1 v1.5 is deterministic).
struct KeyFixture {
  RsaKeySettings keys;
  std::string content;
  std::string signature;
};

KeyFixture LoadKeys() {
  // The macro is a string literal joined to the file name at compile time, so the build has to
  // define it. A missing file or field makes the parser throw and fails the test.
  std::ifstream in(VOSTRE_CRYPTO_FIXTURES "/rsa-test-key.json");
  const auto j = nlohmann::json::parse(in);
  return {j.at("value").get<RsaKeySettings>(), j.at("knownAnswer").at("content").get<std::string>(),
          j.at("knownAnswer").at("signature").get<std::string>()};
}

TEST(RSAToolTest, SignMatchesTheKnownAnswerAndVerifies) {
  const auto fixture = LoadKeys();
  EXPECT_EQ(RSATool::SignerSymbol, "MD5withRSA");
  const std::string signature = RSATool::Sign(fixture.content, fixture.keys.PrivateKey);
  EXPECT_EQ(signature, fixture.signature);
  const RSATool tool;
  EXPECT_TRUE(tool.Verify(fixture.content, signature, fixture.keys.PublicKey));
  std::string changed = fixture.content;
  // Works only while the known content does not end in "3"; otherwise nothing would change and the
  // signature would still match.
  changed.back() = '3';
  EXPECT_FALSE(tool.Verify(changed, signature, fixture.keys.PublicKey));
  // Text that is not base64 and base64 that is too short both count as a wrong signature, not as
  // an error.
  EXPECT_FALSE(tool.Verify(fixture.content, "not base64!", fixture.keys.PublicKey));
  EXPECT_FALSE(tool.Verify(fixture.content, "AAAA", fixture.keys.PublicKey));
}

TEST(RSAToolTest, BadKeysRaiseATypedError) {
  const auto fixture = LoadKeys();
  const RSATool tool;
  std::string corrupt = fixture.keys.PrivateKey;
  // Picks a letter that differs from the present one, so the key really changes. Index 40 lies
  // within the 100 characters used below.
  corrupt[40] = corrupt[40] == 'A' ? 'B' : 'A';
  // Covers text that is not base64, no text, a few bytes, a damaged piece of a key, and a key of
  // the wrong kind: Sign must refuse the public key, as Verify refuses the private one below.
  for (const std::string& key : {std::string("%%%"), std::string(""), std::string("AAAA"), corrupt.substr(0, 100),
                                 fixture.keys.PublicKey}) {
    SCOPED_TRACE(key.substr(0, 20));
    EXPECT_THROW(RSATool::Sign(fixture.content, key), RsaKeyError);
  }
  for (const std::string& key : {std::string("%%%"), fixture.keys.PublicKey.substr(0, 60), fixture.keys.PrivateKey}) {
    EXPECT_THROW((void)tool.Verify(fixture.content, fixture.signature, key), RsaKeyError);
  }
}

TEST(RSAToolTest, TrySignLogsABadKeyOnceWithoutTheKey) {
  const auto fixture = LoadKeys();
  vostre::test::CapturedLog log;
  // The first 200 characters look like a real key, so quoting them in the log would expose key
  // material. The loop below searches all channels for the first 24.
  const std::string badKey = fixture.keys.PrivateKey.substr(0, 200);
  EXPECT_FALSE(RSATool::TrySign(fixture.content, badKey).has_value());
  const auto errors = log->Texts(engine::LogChannel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "RSATool.Sign failed: the private key does not decode");
  for (const auto& text : log->Texts()) EXPECT_EQ(text.find(badKey.substr(0, 24)), std::string::npos);
  // The good key still works after the failure and gives the same signature as Sign.
  EXPECT_EQ(RSATool::TrySign(fixture.content, fixture.keys.PrivateKey), fixture.signature);
}

}  // namespace
}  // namespace platform
