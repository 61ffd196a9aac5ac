/*
 * Checks the asset cipher at three levels: byte and text encryption, files that carry a marker in
 * front of the cipher text, and the settings that supply marker, salt and IV. The salt and IV are
 * fixed, so the same password and plain text give the same bytes each time, which is what makes
 * comparison with stored reference output possible. The settings are reached through static calls,
 * so the known answers hold only while the defaults are in force. File tests work in a temporary
 * folder and read the captured log, because a failed byte decryption returns no value and explains
 * itself there.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "assets/AES.h"
#include "assets/AesCbc.h"
#include "assets/Base64.h"
#include "assets/CryptographicError.h"
#include "engine/core/IOError.h"
#include "assets/PasswordKeyDerivation.h"
#include "support/lang/Exceptions.h"
#include "tests/assets/CryptoFixtures.h"
#include "tests/fixtures/CapturedLog.h"

namespace {

using BrimelFrame::ABFrame::AesCbc;
using BrimelFrame::ABFrame::AssetCryptoSettings;
using BrimelFrame::ABFrame::Base64;
using BrimelFrame::ABFrame::CryptographicError;
using BrimelFrame::ABFrame::PasswordKeyDerivation;
using engine::LogChannel;
using support::lang::ArgumentError;
using vostre::test::CapturedLog;
using vostre::test::CryptoFixture;
using vostre::test::CryptoFixtureJson;
using vostre::test::Hex;
using vostre::test::TempFolder;

constexpr std::string_view kPassword = "Quilbo";

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Joins the marker and the cipher text into the layout of an encrypted file, without going through
// the file functions under test.
std::vector<uint8_t> Concat(std::string_view head, const std::vector<uint8_t>& tail) {
  std::vector<uint8_t> all(head.size() + tail.size());
  std::copy(head.begin(), head.end(), all.begin());
  std::copy(tail.begin(), tail.end(), all.begin() + static_cast<std::ptrdiff_t>(head.size()));
  return all;
}

// Raises ArgumentError with exactly `text`.
template <class F>
void ExpectArgumentError(F call, std::string_view text) {
  // Only ArgumentError is caught, so an error of another type escapes and fails the test.
  // ADD_FAILURE is reached only when the call returns normally.
  try {
    call();
    ADD_FAILURE() << "no error, expected " << text;
  } catch (const ArgumentError& e) {
    EXPECT_EQ(e.what(), std::string(text));
  }
}

// "hello" has 5 bytes and is padded by 11 to one block of 16, or 32 hex digits. The 16-byte text
// gets 16 bytes more and gives 64 digits.
TEST(AESKnownAnswers, DefaultKeyAndIvGiveTheKnownCipherTexts) {
  EXPECT_EQ(Hex(AES::AESEncrypt(Bytes("hello"), kPassword)), "d536a539897e5c1b78d269394f50c843");
  EXPECT_EQ(Hex(AES::AESEncrypt(Bytes("0123456789abcdef"), kPassword)),
            "c2dfa83b4e8d105014f9f4d3b500f8190434055e6a98740363775eaf7c15fac0")
      << "a whole block of plain text gets a whole block of padding";
  // The empty plain text is refused above the cipher, which itself pads it to one block.
  const auto key = PasswordKeyDerivation::DeriveKey(kPassword, Base64::Decode(AES::Settings().Salt), 32);
  EXPECT_EQ(Hex(AesCbc::Encrypt(key, Base64::Decode(AES::Settings().IV), {})), "5711c5dfd026c2c6e3c7a0563704056e");
}

// text.json: the platform's text form of the same cipher (UTF-8 in, Base64 out).
TEST(AESKnownAnswers, TextFormMatchesThePlatform) {
  const auto row = CryptoFixtureJson("text.json");
  const auto plain = row.at("plain").get<std::string>();
  // The string_view argument selects the text overload, which returns Base64; a byte vector
  // selects the raw one.
  EXPECT_EQ(AES::AESEncrypt(std::string_view(plain), kPassword), row.at("cipher_b64").get<std::string>());
  EXPECT_EQ(AES::AESDecrypt(std::string_view(row.at("cipher_b64").get<std::string>()), kPassword), plain);
}

// Data is checked before the key: with both empty, the error names the plain text. The text
// overloads raise the same messages as the byte ones.
TEST(AESKnownAnswers, EmptyDataOrKeyRaiseTheirTexts) {
  ExpectArgumentError([] { AES::AESEncrypt(std::vector<uint8_t>{}, kPassword); }, "明文不得为空");
  ExpectArgumentError([] { AES::AESDecrypt(std::vector<uint8_t>{}, kPassword); }, "密文不得为空");
  ExpectArgumentError([] { AES::AESEncrypt(Bytes("x"), ""); }, "密钥不得为空");
  ExpectArgumentError([] { AES::AESDecrypt(Bytes("0123456789abcdef"), ""); }, "密钥不得为空");
  ExpectArgumentError([] { AES::AESEncrypt(std::vector<uint8_t>{}, ""); }, "明文不得为空");
  ExpectArgumentError([] { AES::AESEncrypt(std::string_view(""), kPassword); }, "明文不得为空");
  ExpectArgumentError([] { AES::AESDecrypt(std::string_view(""), kPassword); }, "密文不得为空");
}

TEST(AESKnownAnswers, WrongKeyOrDamagedBodyRaiseCipherErrors) {
  // The text takes 17 bytes in UTF-8, so the cipher text is two blocks, 32 bytes. Dropping one
  // byte leaves 31, which is not a whole number of blocks. Text that is not Base64 fails in
  // decoding, before the cipher, and so raises a different error type.
  const auto cipher = AES::AESEncrypt(Bytes("热更新 payload"), kPassword);
  EXPECT_THROW(AES::AESDecrypt(cipher, "Quilbp"), CryptographicError);
  EXPECT_THROW(AES::AESDecrypt(std::span(cipher).first(cipher.size() - 1), kPassword), CryptographicError);
  EXPECT_THROW(AES::AESDecrypt(std::string_view("not base64!"), kPassword), support::lang::FormatError);
}

class AESFiles : public testing::Test {
 protected:
  TempFolder folder;
  CapturedLog log;
};

// bundle-encrypted.bin is bundle-plain.bin encrypted by the platform with the default settings.
TEST_F(AESFiles, ReferenceBundleDecryptsAndReencryptsByteForByte) {
  const auto plain = TempFolder::ReadBytes(CryptoFixture("bundle-plain.bin"));
  const auto encrypted = TempFolder::ReadBytes(CryptoFixture("bundle-encrypted.bin"));
  // Without this check, two empty reads would compare equal and the test would prove nothing.
  ASSERT_FALSE(plain.empty());

  EXPECT_EQ(AES::AESFileByteDecrypt(CryptoFixture("bundle-encrypted.bin"), kPassword), plain);
  EXPECT_TRUE(log->Entries().empty());

  // Both file operations rewrite the file in place and look for the marker first, so repeating
  // either one changes nothing. Without that check a second encryption would wrap the file twice.
  // The final listing shows that no temporary file is left in the folder.
  const std::string file = folder.Write("bundle", plain);
  AES::AESFileEncrypt(file, kPassword);
  EXPECT_EQ(TempFolder::ReadBytes(file), encrypted);
  AES::AESFileEncrypt(file, kPassword);
  EXPECT_EQ(TempFolder::ReadBytes(file), encrypted) << "a file with the marker stays as it is";
  AES::AESFileDecrypt(file, kPassword);
  EXPECT_EQ(TempFolder::ReadBytes(file), plain);
  AES::AESFileDecrypt(file, kPassword);
  EXPECT_EQ(TempFolder::ReadBytes(file), plain) << "a file without the marker stays as it is";
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"bundle"});
}

TEST_F(AESFiles, ByteDecryptAnswersNoneWithTheRightLogLine) {
  // The files cover the ways a read can end: sound, marker with nothing after it, no marker, wrong
  // password, and a body of 10 bytes that is not a whole block.
  const std::string good = folder.Write("good", Concat(AES::AESHead, AES::AESEncrypt(Bytes("plain"), kPassword)));
  const std::string markerOnly = folder.Write("marker-only", AES::AESHead);
  const std::string shortFile = folder.Write("short", "abcde");
  const std::string wrongKey =
      folder.Write("wrong-key", Concat(AES::AESHead, AES::AESEncrypt(Bytes("plain"), "Other")));
  const std::string partBlock = folder.Write("part-block", Concat(AES::AESHead, Bytes("0123456789")));

  // When `line` is empty the loop expects no log entry and ignores `channel`.
  struct Case {
    std::string path;
    std::optional<std::vector<uint8_t>> result;
    LogChannel channel;
    std::string line;  // empty: no log at all
  };
  // An absent file gives no value and no log entry. A file without the marker is only a warning,
  // as it counts as not encrypted, while a marked file that cannot be decrypted is an error that
  // carries the cipher's message.
  const std::vector<Case> cases = {
      {good, Bytes("plain"), LogChannel::Info, ""},
      {folder.File("absent"), std::nullopt, LogChannel::Info, ""},
      {markerOnly, std::nullopt, LogChannel::Error, "AESFileByteDecrypt error" + markerOnly + " 密文不得为空"},
      {shortFile, std::nullopt, LogChannel::Warning, "文件 " + shortFile + "未加密 "},
      {wrongKey, std::nullopt, LogChannel::Error,
       "AESFileByteDecrypt error" + wrongKey + " Padding is invalid and cannot be removed."},
      {partBlock, std::nullopt, LogChannel::Error,
       "AESFileByteDecrypt error" + partBlock + " The input data is not a complete block."},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so the count of one entry refers to this call alone.
    log->Clear();
    EXPECT_EQ(AES::AESFileByteDecrypt(c.path, kPassword), c.result) << c.path;
    const auto entries = log->Entries();
    if (c.line.empty()) {
      EXPECT_TRUE(entries.empty()) << c.path;
      continue;
    }
    ASSERT_EQ(entries.size(), 1u) << c.path;
    EXPECT_EQ(entries[0].channel, c.channel) << c.path;
    EXPECT_EQ(entries[0].text, c.line);
    EXPECT_EQ(entries[0].text.find(kPassword), std::string::npos) << "the password is never logged";
  }
}

// The folder exists, so it is not treated like an absent file. Only the start of the message is
// compared; the reason after the path is left open.
TEST_F(AESFiles, ByteDecryptOfAFolderLogsAnError) {
  const std::string inner = folder.File("inner");
  std::filesystem::create_directory(inner);
  EXPECT_EQ(AES::AESFileByteDecrypt(inner, kPassword), std::nullopt);
  const auto errors = log->Texts(LogChannel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("AESFileByteDecrypt error" + inner + " ")) << errors[0];
}

TEST_F(AESFiles, PlainReadAndFailedRewritesLeaveFilesAlone) {
  // Without a password the file's bytes come back as they are, and an absent file again gives no
  // value.
  EXPECT_EQ(AES::AESFileByteDecrypt(folder.File("absent")), std::nullopt);
  EXPECT_EQ(AES::AESFileByteDecrypt(folder.Write("plain", "abc")), Bytes("abc"));

  const std::string empty = folder.Write("empty", "");
  // Unlike the byte decryption, the rewriting functions throw. The target must keep its old bytes
  // after a failure, or a wrong password would destroy the bundle.
  ExpectArgumentError([&] { AES::AESFileEncrypt(empty, kPassword); }, "明文不得为空");
  const auto sealed = Concat(AES::AESHead, AES::AESEncrypt(Bytes("plain"), kPassword));
  const std::string file = folder.Write("sealed", sealed);
  EXPECT_THROW(AES::AESFileDecrypt(file, "Other"), CryptographicError);
  EXPECT_EQ(TempFolder::ReadBytes(file), sealed);
  EXPECT_THROW(AES::AESFileEncrypt(folder.File("absent"), kPassword), engine::IOError);
  // Shows that the failed calls neither created "absent" nor left a temporary file behind.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"empty", "plain", "sealed"}));
}

TEST(AESSettings, InstalledSettingsDriveMarkerSaltAndIv) {
  AssetCryptoSettings custom;
  custom.Marker = "VostreBundle1";
  custom.IV = Base64::Encode(std::vector<uint8_t>(16, 0x11));
  custom.Salt = Base64::Encode(Bytes("another salt"));
  // Must be computed before UseSettings, since it is the sample made with the default salt and IV.
  const auto defaultCipher = AES::AESEncrypt(Bytes("hello"), kPassword);

  AES::UseSettings(custom);
  EXPECT_EQ(AES::Settings(), custom);
  const auto customCipher = AES::AESEncrypt(Bytes("hello"), kPassword);
  EXPECT_NE(customCipher, defaultCipher);
  EXPECT_EQ(AES::AESDecrypt(customCipher, kPassword), Bytes("hello"));

  TempFolder folder;
  const std::string file = folder.Write("bundle", "content");
  AES::AESFileEncrypt(file, kPassword);
  const auto stored = TempFolder::ReadBytes(file);
  // The custom marker has 13 characters, so the first 13 bytes of the file must be exactly that
  // text.
  EXPECT_EQ(std::string(stored.begin(), stored.begin() + 13), "VostreBundle1");
  EXPECT_EQ(AES::AESFileByteDecrypt(file, kPassword), Bytes("content"));
}

TEST(AESSettings, BadSettingsAreRefusedAndChangeNothing) {
  // Starts from the defaults and replaces one member, so each refusal can come only from that
  // member.
  const auto withField = [](std::string AssetCryptoSettings::*field, std::string value) {
    AssetCryptoSettings settings;
    settings.*field = std::move(value);
    return settings;
  };
  // Covers an IV of the wrong length, an IV and a salt that are not Base64, and an empty marker.
  // UseSettings reports all of them as ArgumentError, bad Base64 included.
  const std::vector<AssetCryptoSettings> bad = {
      withField(&AssetCryptoSettings::IV, "c2hvcnQ="),  // 5 bytes
      withField(&AssetCryptoSettings::IV, "not base64"),
      withField(&AssetCryptoSettings::Salt, "%%%%"),
      withField(&AssetCryptoSettings::Marker, ""),
  };
  for (const auto& settings : bad) EXPECT_THROW(AES::UseSettings(settings), ArgumentError);
  // Compares with freshly constructed settings, so the defaults must be in force when this test
  // starts.
  EXPECT_EQ(AES::Settings(), AssetCryptoSettings{});
}

TEST(AESSettings, JsonKeepsDefaultsForMissingMembersAndRefusesNonText) {
  const auto read =
      nlohmann::json::parse(R"({"CommonKey":"Other","Marker":"ABCDEFGHIJKLM"})").get<AssetCryptoSettings>();
  EXPECT_EQ(read.CommonKey, "Other");
  EXPECT_EQ(read.Marker, "ABCDEFGHIJKLM");
  EXPECT_EQ(read.Salt, "Vd3KqL8zYe5RtM1wXa6nJw==");
  EXPECT_EQ(read.IV, "pT7rWx2LkN9vFq4ZsB8mHg==");
  // Writing the settings to JSON and reading them back must lose no member.
  EXPECT_EQ(nlohmann::json(read).get<AssetCryptoSettings>(), read);
  try {
    (void)nlohmann::json::parse(R"({"CommonKey":12345})").get<AssetCryptoSettings>();
    ADD_FAILURE() << "a number is not a password";
  } catch (const support::lang::FormatError& e) {
    EXPECT_EQ(std::string(e.what()), "AssetCryptoSettings.CommonKey is not a text");
  }
}

}  // namespace
