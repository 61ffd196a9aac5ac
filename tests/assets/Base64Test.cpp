/*
 * Checks Base64 in both directions against known pairs, and that malformed text raises
 * FormatError.
 */
#include <gtest/gtest.h>

#include "assets/Base64.h"
#include "support/lang/Exceptions.h"
#include "tests/assets/CryptoFixtures.h"

namespace {

using BrimelFrame::ABFrame::Base64;
using vostre::test::Hex;

TEST(Base64, EncodesAndDecodesEveryPaddingLength) {
  const std::vector<std::pair<std::string, std::string>> known = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}};
  for (const auto& [plain, text] : known) {
    const std::vector<uint8_t> bytes(plain.begin(), plain.end());
    EXPECT_EQ(Base64::Encode(bytes), text);
    EXPECT_EQ(Base64::Decode(text), bytes) << text;
  }
  EXPECT_EQ(Hex(Base64::Decode("pT7rWx2LkN9vFq4ZsB8mHg==")), "a53eeb5b1d8b90df6f16ae19b01f261e");
  EXPECT_EQ(Hex(Base64::Decode(" Zm9v\r\nYmE=\n")), "666f6f6261") << "blanks and line breaks are skipped";
}

TEST(Base64, RefusesWhatIsNotBase64) {
  // Covers wrong length, too much padding, padding before data, a foreign character and data after
  // padding. The last text has four bytes, so its length alone would pass; its characters must be
  // rejected.
  for (const char* bad : {"Zm9", "Zm9v=", "Zg===", "Z===", "Zm=v", "Zm9v*A==", "Zg==Zg==", "\xE4\xB8\xAD\xE6"})
    EXPECT_THROW(Base64::Decode(bad), support::lang::FormatError) << bad;
}

}  // namespace
