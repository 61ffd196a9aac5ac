/*
 * Builds signed envelopes, alters one thing in each, and checks that the verifier refuses it for
 * the expected reason. An envelope is an 8-byte magic, a 4-byte header length, the JSON header, an
 * 8-byte payload length, the payload, and a 64-byte signature over all that precedes it.
 * EnvelopeWriter makes those with a valid header, and SignedEnvelope wraps raw header text. The
 * offsets used below follow from this layout. The last test covers the keys on their own.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/hotrt/EnvelopeFormat.h"
#include "runtime/hotrt/EnvelopeVerifier.h"
#include "tools/content/writers/EnvelopeWriter.h"
#include "runtime/hotrt/HotModuleError.h"
#include "tests/runtime/hotrt/EnvelopeBytes.h"

namespace runtime::hotrt {
namespace {

using vostre::test::Bytes;
using vostre::test::SignedEnvelope;

// Header and verifier share this value, so the ABI check passes unless a test changes the header.
const std::string kAbi = "abc123";

class EnvelopeTest : public ::testing::Test {
 protected:
  // Only this key enters the trust settings; otherKey_ plays a signer the host does not know. Both
  // are new for each test, so key ids are computed and not written out.
  Ed25519PrivateKey key_ = Ed25519PrivateKey::Generate();
  Ed25519PrivateKey otherKey_ = Ed25519PrivateKey::Generate();
  std::vector<uint8_t> payload_ = Bytes("payload bytes");

  // A header that passes every check, so that a test can spoil one member and know which one
  // caused the refusal.
  EnvelopeHeader Header() const {
    return EnvelopeHeader{"assembly", "HotFix_Vostre", kAbi, 7, key_.PublicKey().KeyId()};
  }
  // This minimum belongs to the host's trust settings; the one in Module belongs to a single
  // request. The tests here leave this one at 0 and vary the other.
  EnvelopeVerifier Verifier(int64_t minimumVersion = 0) const {
    TrustSettings trust;
    trust.trustedKeys.emplace(key_.PublicKey().KeyId(), key_.PublicKey());
    trust.minimumVersion = minimumVersion;
    return EnvelopeVerifier(trust, kAbi);
  }
  static EnvelopeExpectation Module(std::optional<int64_t> minimumVersion = std::nullopt) {
    return EnvelopeExpectation{EnvelopeFormat::kKindAssembly, {"HotFix_Vostre"}, minimumVersion};
  }
  // An empty result means the envelope was accepted. Only HotModuleError is caught, so an
  // exception of another type fails the test instead of passing as a refusal.
  std::optional<HotRefusal> RefusalOf(std::span<const uint8_t> bytes, const EnvelopeExpectation& expected = Module()) const {
    try {
      Verifier().Verify(bytes, expected);
      return std::nullopt;
    } catch (const HotModuleError& error) {
      return error.Refusal();
    }
  }
};

TEST_F(EnvelopeTest, AGoodEnvelopeGivesItsHeaderAndPayload) {
  const auto bytes = EnvelopeWriter::Write(Header(), payload_, key_);
  // The header's version is 7 as well, which shows that a version equal to the minimum is
  // accepted.
  const Envelope envelope = Verifier().Verify(bytes, Module(7));
  EXPECT_EQ(envelope.header.name, "HotFix_Vostre");
  EXPECT_EQ(envelope.header.version, 7);
  EXPECT_EQ(std::vector<uint8_t>(envelope.payload.begin(), envelope.payload.end()), payload_);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "VHOTMOD1");
  // The fixed parts take 8 + 4 + 8 + 64 = 84 bytes; the 13 payload bytes bring that to 97, plus
  // the header's JSON.
  EXPECT_EQ(bytes.size(), 8 + 4 + Header().ToJson().size() + 8 + payload_.size() + 64);
}

TEST_F(EnvelopeTest, EachMismatchIsRefusedWithItsOwnReason) {
  struct Case {
    const char* what;
    std::function<void(EnvelopeHeader&)> change;
    bool signWithOtherKey;
    HotRefusal expected;
    // Null where the message text is not checked.
    const char* message;
  };
  const std::string keyId = key_.PublicKey().KeyId();
  const std::string otherId = otherKey_.PublicKey().KeyId();
  // The two key cases differ in what the header claims. With otherId the signature matches its
  // key, but the id is not trusted. With the header unchanged the id is trusted, but another key
  // made the signature, so the failure shows only when the signature is verified.
  const std::vector<Case> cases = {
      {"kind", [](EnvelopeHeader& h) { h.kind = "aot-image"; }, false, HotRefusal::WrongKind,
       "envelope of kind \"aot-image\", not \"assembly\""},
      {"name", [](EnvelopeHeader& h) { h.name = "Other"; }, false, HotRefusal::WrongName,
       "envelope for \"Other\", not \"HotFix_Vostre\""},
      {"abi", [](EnvelopeHeader& h) { h.host_abi = "ffff"; }, false, HotRefusal::WrongHostAbi,
       "built for host ABI \"ffff\", this host is \"abc123\""},
      {"untrusted key", [&](EnvelopeHeader& h) { h.key_id = otherId; }, true, HotRefusal::UnknownKey, nullptr},
      {"other key under a trusted id", [](EnvelopeHeader&) {}, true, HotRefusal::BadSignature, nullptr},
      {"old version", [](EnvelopeHeader& h) { h.version = 2; }, false, HotRefusal::VersionTooOld,
       "version 2 is below the minimum 3"},
  };
  for (const auto& c : cases) {
    EnvelopeHeader header = Header();
    c.change(header);
    const auto bytes = EnvelopeWriter::Write(header, payload_, c.signWithOtherKey ? otherKey_ : key_);
    try {
      // The default version 7 passes a minimum of 3, so only the last case, with version 2, is
      // refused for its age.
      Verifier().Verify(bytes, Module(3));
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const HotModuleError& error) {
      EXPECT_EQ(error.Refusal(), c.expected) << c.what << ": " << error.what();
      if (c.message) {
        EXPECT_STREQ(error.what(), c.message) << c.what;
      }
    }
  }
}

TEST_F(EnvelopeTest, EveryTruncationIsRefusedAndTrailingBytesToo) {
  auto bytes = EnvelopeWriter::Write(Header(), payload_, key_);
  // Runs from no bytes at all to one byte short. A cut inside the signature must also read as
  // Truncated, not as a bad signature.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_EQ(RefusalOf(std::span(bytes).first(size)), HotRefusal::Truncated) << size;
  }
  bytes.push_back(0);
  EXPECT_EQ(RefusalOf(bytes), HotRefusal::TrailingBytes);
}

TEST_F(EnvelopeTest, NoFlippedByteIsAccepted) {
  const auto good = EnvelopeWriter::Write(Header(), payload_, key_);
  // Index of the first payload byte, counted back from the end over the signature and the payload.
  const size_t payloadStart = good.size() - 64 - payload_.size();
  for (size_t i = 0; i < good.size(); ++i) {
    // Flips the lowest bit, then the highest.
    for (uint8_t mask : {0x01, 0x80}) {
      auto bytes = good;
      bytes[i] ^= mask;
      const auto refusal = RefusalOf(bytes);
      // Between the magic and the payload the reason depends on whether a length or the header
      // text was hit, so there only the refusal itself is required.
      ASSERT_TRUE(refusal.has_value()) << "flip at " << i << " accepted";
      if (i < 8) {
        EXPECT_EQ(refusal, HotRefusal::BadMagic) << i;
      }
      // Payload and signature bytes affect neither the framing nor the header, so only the
      // signature check can notice the change.
      if (i >= payloadStart) {
        EXPECT_EQ(refusal, HotRefusal::BadSignature) << i;
      }
    }
  }
}

TEST_F(EnvelopeTest, LengthsBeyondTheLimitsOrTheBytesAreRefused) {
  using F = EnvelopeFormat;
  auto good = EnvelopeWriter::Write(Header(), payload_, key_);
  const size_t headerSize = Header().ToJson().size();
  // Overwrites a little-endian length in a copy without signing again. The header length sits at 8
  // and the payload length at 12 + headerSize. Since size reasons are expected despite the stale
  // signature, lengths must be judged before it.
  auto withLength = [&](size_t at, size_t width, uint64_t value) {
    auto bytes = good;
    for (size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    return RefusalOf(bytes);
  };
  EXPECT_EQ(withLength(8, 4, 0xFFFFFFFFu), HotRefusal::HeaderTooLarge);
  // The limit itself is allowed: this length passes the size check and then fails because the
  // bytes are not there.
  EXPECT_EQ(withLength(8, 4, F::kMaxHeaderSize), HotRefusal::Truncated);
  // Adding this length to an offset would wrap around, so it has to be refused by the limit before
  // any such sum is trusted.
  EXPECT_EQ(withLength(12 + headerSize, 8, UINT64_MAX), HotRefusal::PayloadTooLarge);
  EXPECT_EQ(withLength(12 + headerSize, 8, F::kMaxPayloadSize), HotRefusal::Truncated);
  // Claiming 14 bytes instead of 13 leaves the signature one byte short; claiming 12 on the next
  // line leaves one byte over.
  EXPECT_EQ(withLength(12 + headerSize, 8, payload_.size() + 1), HotRefusal::Truncated);
  EXPECT_EQ(withLength(12 + headerSize, 8, payload_.size() - 1), HotRefusal::TrailingBytes);
}

TEST_F(EnvelopeTest, HeaderMembersMustHaveTheirExactTypes) {
  const std::string id = key_.PublicKey().KeyId();
  // Version and name go in as raw JSON, so the caller's quotes decide the type: "\"1\"" gives a
  // string and "1" a number.
  auto header = [&](const std::string& version, const std::string& name = "\"HotFix_Vostre\"") {
    return R"({"kind":"assembly","name":)" + name + R"(,"host_abi":"abc123","version":)" + version +
           R"(,"key_id":")" + id + "\"}";
  };
  struct Case {
    std::string text;
    const char* message;
  };
  // Numbers are not converted: 1.5 and true are refused as versions. 18446744073709551615 is the
  // largest unsigned 64-bit value, too big for the signed version field. The byte \xff is not
  // valid UTF-8, so that text does not parse as JSON.
  const std::vector<Case> cases = {
      {header("\"1\""), "bad envelope header: \"version\" is not an integer"},
      {header("1.5"), "bad envelope header: \"version\" is not an integer"},
      {header("true"), "bad envelope header: \"version\" is not an integer"},
      {header("-1"), "bad envelope header: \"version\" is negative"},
      {header("18446744073709551615"), "bad envelope header: \"version\" is too large"},
      {header("1", "5"), "bad envelope header: \"name\" is not a string"},
      {header("1", "\"\""), "bad envelope header: \"name\" is empty"},
      {R"({"kind":"assembly","name":"HotFix_Vostre","host_abi":"abc123","version":1})", "bad envelope header: no \"key_id\""},
      {"[1]", "bad envelope header: not a JSON object"},
      {"{\"kind\":", "bad envelope header: not JSON"},
      {"{\"kind\":\"\xff\"}", "bad envelope header: not JSON"},
  };
  for (const auto& c : cases) {
    // The signature is genuine, so the header text is the only thing left to refuse.
    const auto bytes = SignedEnvelope(c.text, payload_, key_);
    try {
      Verifier().Verify(bytes, Module());
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const HotModuleError& error) {
      EXPECT_EQ(error.Refusal(), HotRefusal::BadHeader) << c.text;
      EXPECT_STREQ(error.what(), c.message) << c.text;
    }
  }
  // The same builder with a plain version is accepted, which shows that the refusals above come
  // from the altered members.
  EXPECT_EQ(RefusalOf(SignedEnvelope(header("1"), payload_, key_)), std::nullopt);
}

TEST(Ed25519KeyTest, PemFilesRoundTripAndForeignTextIsRefused) {
  const auto key = Ed25519PrivateKey::Generate();
  const auto message = Bytes("message");
  const auto again = Ed25519PrivateKey::FromPem(key.ToPem());
  // Signing with the reread private key and verifying with the reread public key tests both PEM
  // round trips at once.
  const auto signature = again.Sign(message);
  const auto publicKey = Ed25519PublicKey::FromPem(key.PublicKey().ToPem());
  EXPECT_TRUE(publicKey.Verify(message, signature));
  EXPECT_EQ(publicKey.KeyId(), key.PublicKey().KeyId());
  EXPECT_EQ(publicKey.KeyId().size(), 16u);
  EXPECT_FALSE(publicKey.Verify(Bytes("massage"), signature));
  EXPECT_THROW(Ed25519PrivateKey::FromPem(key.PublicKey().ToPem()), support::lang::ArgumentError);
  EXPECT_THROW(Ed25519PublicKey::FromPem("not a key"), support::lang::ArgumentError);
  // An Ed25519 public key is 32 bytes long, so 31 must be refused.
  EXPECT_THROW(Ed25519PublicKey::FromRaw(std::vector<uint8_t>(31)), support::lang::ArgumentError);
}

}  // namespace
}  // namespace runtime::hotrt
