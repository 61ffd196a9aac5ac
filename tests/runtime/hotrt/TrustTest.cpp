/*
 * Tests strict Base64 decoding and the loading of trust settings from the built-in asset. Keys
 * travel as Base64 text inside the asset, so a key that fails to decode, or decodes to the wrong
 * length, is dropped with a logged error while the others stay.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "runtime/hotrt/Base64Text.h"
#include "runtime/hotrt/BuiltInTrust.h"
#include "tools/content/writers/Ed25519PrivateKey.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/TempFolder.h"

namespace runtime::hotrt {
namespace {

using engine::LogChannel;

TEST(Base64TextTest, RoundTripsAndRefusesNonCanonicalText) {
  // Lengths 0 to 4 cover each padding form: none, two signs, one sign, and a second group begun.
  for (std::string text : {"", "a", "ab", "abc", "abcd"}) {
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(Base64Text::Decode(Base64Text::Encode(bytes)), bytes) << text;
  }
  EXPECT_EQ(Base64Text::Encode(std::vector<uint8_t>{'a', 'b'}), "YWI=");
  // In turn: missing padding, padding in the middle, too much padding, data after padding, a line
  // break, and a character outside the alphabet.
  for (const char* bad : {"YWI", "YW=I", "Y===", "YWI=YWI=", "YW\nI", "YW*I"}) {
    EXPECT_EQ(Base64Text::Decode(bad), std::nullopt) << bad;
  }
}

class BuiltInTrustTest : public ::testing::Test {
 protected:
  vostre::test::TempFolder resources_;
  vostre::test::CapturedLog log_;
  Ed25519PrivateKey key_ = Ed25519PrivateKey::Generate();

  // The resource root is process-wide, so each test points it at its own empty folder.
  void SetUp() override { engine::Resources::SetRoot(resources_.Path()); }
};

TEST_F(BuiltInTrustTest, ReadsTheKeysAndTheMinimumVersionAndSkipsBrokenKeys) {
  const std::string raw = Base64Text::Encode(key_.PublicKey().Raw());
  // "YWI=" is valid Base64 but holds only 2 bytes, whereas the blank in "not base64" already stops
  // the decoder; hence the two different messages.
  resources_.Write("HotUpdateTrust.asset", R"({"type": "Vostre.HotUpdateTrust", "value": {"TrustedKeys": {"dev": ")" + raw +
                                               R"(", "short": "YWI=", "text": "not base64"}, "MinimumVersion": 4}})");
  const TrustSettings trust = BuiltInTrust::Load();
  ASSERT_EQ(trust.trustedKeys.size(), 1u);
  EXPECT_EQ(trust.trustedKeys.at("dev").Raw(), key_.PublicKey().Raw());
  EXPECT_EQ(trust.minimumVersion, 4);
  EXPECT_EQ(log_->Texts(LogChannel::Error),
            (std::vector<std::string>{"HotUpdateTrust: key \"short\" ignored: an Ed25519 public key has 32 bytes, not 2",
                                      "HotUpdateTrust: key \"text\" ignored: not Base64"}));
}

TEST_F(BuiltInTrustTest, WithoutTheAssetNothingIsTrusted) {
  const TrustSettings trust = BuiltInTrust::Load();
  EXPECT_TRUE(trust.trustedKeys.empty());
  EXPECT_EQ(log_->Texts(LogChannel::Error),
            (std::vector<std::string>{"HotUpdateTrust: no built-in trust settings; no hot-update module will be trusted"}));
}

}  // namespace
}  // namespace runtime::hotrt
