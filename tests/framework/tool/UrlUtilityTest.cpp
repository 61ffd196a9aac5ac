/*
 * Pins the byte-level contract of the URL helpers. UrlEncode writes a percent sign and two hex
 * digits per byte, UrlEncode2 writes the digits alone, and UrlDecode turns such bare digits back
 * into UTF-8 text. The tests share no state.
 */
#include "framework/tool/UrlUtility.h"

#include <gtest/gtest.h>

#include <string>

#include "support/lang/Exceptions.h"

namespace {

TEST(UrlUtilityTest, EncodesEveryByteInLowerCaseHex) {
  EXPECT_EQ(UrlUtility::UrlEncode(""), "");
  EXPECT_EQ(UrlUtility::UrlEncode("\n"), "%0a");
  EXPECT_EQ(UrlUtility::UrlEncode("a b"), "%61%20%62");
  EXPECT_EQ(UrlUtility::UrlEncode("中"), "%e4%b8%ad");
  EXPECT_EQ(UrlUtility::UrlEncode2("A"), "41");
  // The explicit length keeps the leading NUL in the input; from the literal alone the string
  // would end there and be empty.
  EXPECT_EQ(UrlUtility::UrlEncode2(std::string("\0\xff", 2)), "00ff");
}

TEST(UrlUtilityTest, DecodeInvertsEncode2) {
  // The texts are well-formed UTF-8, because ill-formed bytes come back as U+FFFD and would not
  // round-trip.
  const std::string texts[] = {"", "plain", std::string("\0\x01\x1f\x7f\t\r\n", 7), "中文と한국어", "🎉 party",
                               "%41 stays"};
  for (const std::string& text : texts) EXPECT_EQ(UrlUtility::UrlDecode(UrlUtility::UrlEncode2(text)), text) << text;
}

TEST(UrlUtilityTest, DecodeReadsEitherCaseAndIgnoresAnOddLastCharacter) {
  // The pair 4A gives 0x4A, which is J; the last 4 has no partner and is dropped.
  EXPECT_EQ(UrlUtility::UrlDecode("4A4"), "J");
  EXPECT_EQ(UrlUtility::UrlDecode("4a6B"), "Jk");
  EXPECT_EQ(UrlUtility::UrlDecode("E4B8AD"), "中");
}

TEST(UrlUtilityTest, DecodeRefusesPairsThatAreNotHex) {
  EXPECT_THROW(UrlUtility::UrlDecode("zz"), support::lang::FormatError);
  // The percent sign falls into the first pair, so UrlEncode's output is not valid input here.
  EXPECT_THROW(UrlUtility::UrlDecode("%41"), support::lang::FormatError);
  EXPECT_THROW(UrlUtility::UrlDecode("41 4"), support::lang::FormatError);
}

TEST(UrlUtilityTest, DecodeReplacesEachIllFormedSequence) {
  struct Case {
    const char* hex;
    std::string expected;
  };
  // The UTF-8 bytes of U+FFFD, the replacement character.
  const std::string bad = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"ff", bad},                         // never a lead byte
      {"80", bad},                         // a lone continuation byte
      {"c0af", bad + bad},                 // overlong lead, then a stray continuation
      {"e4b8", bad},                       // a cut sequence counts once
      {"e4b841", bad + "A"},               // broken by ASCII, which is kept
      {"eda080", bad + bad + bad},         // a surrogate is not a valid second byte after ED
      {"f4908080", bad + bad + bad + bad},  // beyond U+10FFFF
      {"f09f8e89", "🎉"},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlUtility::UrlDecode(c.hex), c.expected) << c.hex;
}

}  // namespace
