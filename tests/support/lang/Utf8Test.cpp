#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/lang/Exceptions.h"
#include "support/lang/ToText.h"
#include "support/lang/Utf8.h"

namespace support::lang {
namespace {

const std::string r = "\xEF\xBF\xBD";

bool IsValidUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); i += DecodeUtf8(text, i).length) {
    if (!DecodeUtf8(text, i).valid) return false;
  }
  return true;
}

TEST(Utf8Decoding, EachMaximalIllFormedSubsequenceBecomesOneReplacement) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      {"a\x80z", "a" + r + "z"},                          // a lone continuation byte
      {"\xC0\xAF", r + r},                                // C0, C1 never lead
      {"\xC1\xBF", r + r},
      {"\xF5\x80\x80\x80", r + r + r + r},                // F5..FF never lead
      {"\xFF", r},
      {"\xE0\x80\x80", r + r + r},                        // overlong three-byte form
      {"\xF0\x80\x80\x80", r + r + r + r},                // overlong four-byte form
      {"\xED\xA0\x80", r + r + r},                        // an encoded surrogate half
      {"\xED\xBF\xBF", r + r + r},
      {"\xF4\x90\x80\x80", r + r + r + r},                // past U+10FFFF
      {"\xE4\xB8", r},                                    // cut at the end: one subpart
      {"\xF0\x9F\x98", r},
      {"\xE4\xB8z", r + "z"},                             // broken by ASCII, which is kept
      {"\xE4\xB8\xE4\xB8\xAD", r + "\xE4\xB8\xAD"},       // broken by a lead that starts a good one
      {"\xF0\x9F\x98\x80\x80", "\xF0\x9F\x98\x80" + r},   // one continuation too many
      {"\xED\x9F\xBF\xEE\x80\x80", "\xED\x9F\xBF\xEE\x80\x80"},  // U+D7FF and U+E000 around the gap
      {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},           // U+10FFFF
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RepairUtf8(c.bytes), c.text) << testing::PrintToString(c.bytes);
}

TEST(Utf8Decoding, DecodesOneSequenceWithItsLength) {
  struct Case {
    std::string bytes;
    std::size_t position;
    char32_t codePoint;
    std::size_t length;
    bool valid;
  };
  const Case cases[] = {
      {"A", 0, U'A', 1, true},
      {"x\xC2\xA9", 1, 0xA9, 2, true},
      {"\xE4\xB8\xAD", 0, 0x4E2D, 3, true},
      {"\xF0\x9F\x98\x80", 0, 0x1F600, 4, true},
      {"\xE4\xB8", 0, kReplacementCharacter, 2, false},  // the valid prefix is consumed
      {"\xE0\x80", 0, kReplacementCharacter, 1, false},  // a second byte out of range is not
      {"\x80", 0, kReplacementCharacter, 1, false},
  };
  for (const Case& c : cases) {
    const Utf8Decoded decoded = DecodeUtf8(c.bytes, c.position);
    EXPECT_EQ(decoded.codePoint, c.codePoint) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded.length, c.length) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded.valid, c.valid) << testing::PrintToString(c.bytes);
  }
  EXPECT_THROW(DecodeUtf8("ab", 2), ArgumentOutOfRangeError);
  EXPECT_THROW(DecodeUtf8("", 0), ArgumentOutOfRangeError);
}

// Every input of up to two bytes, and three-byte inputs over every lead and second byte: the
// repaired text is valid, repairs to itself, and valid input is never touched.
TEST(Utf8Decoding, RepairedTextIsValidAndStable) {
  std::vector<std::string> inputs;
  for (int a = 0; a < 256; ++a) {
    inputs.push_back(std::string(1, static_cast<char>(a)));
    for (int b = 0; b < 256; ++b) {
      const std::string two{static_cast<char>(a), static_cast<char>(b)};
      inputs.push_back(two);
      for (char c : {'\x41', '\x80', '\xBF', '\xE4'}) inputs.push_back(two + c);
    }
  }
  for (const std::string& input : inputs) {
    const std::string repaired = RepairUtf8(input);
    ASSERT_TRUE(IsValidUtf8(repaired)) << testing::PrintToString(input);
    ASSERT_EQ(RepairUtf8(repaired), repaired) << testing::PrintToString(input);
    if (IsValidUtf8(input)) {
      ASSERT_EQ(repaired, input) << testing::PrintToString(input);
    }
  }
}

// Long ASCII runs are scanned several bytes at a time: a sequence anywhere in them, at every
// alignment and up to the last byte, is found and kept or replaced on its own.
TEST(Utf8Decoding, FindsSequencesAtEveryPlaceOfALongAsciiText) {
  for (const auto& [sequence, repaired] :
       std::vector<std::pair<std::string, std::string>>{{"\x80", r}, {"\xE4\xB8", r}, {"\xE4\xB8\xAD", "\xE4\xB8\xAD"}}) {
    for (std::size_t before = 0; before <= 20; ++before) {
      for (std::size_t after : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{8}, std::size_t{17}}) {
        const std::string head(before, 'a');
        const std::string tail(after, 'z');
        EXPECT_EQ(RepairUtf8(head + sequence + tail), head + repaired + tail)
            << testing::PrintToString(sequence) << " after " << before << " bytes";
      }
    }
  }
}

TEST(Utf8Encoding, WritesScalarValuesAndReplacesTheRest) {
  struct Case {
    char32_t codePoint;
    std::string bytes;
  };
  const Case cases[] = {
      {0x0, std::string(1, '\0')},  {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},           {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},      {0xD7FF, "\xED\x9F\xBF"},
      {0xD800, r},                  {0xDBFF, r},  // surrogate halves are no scalar values
      {0xDC00, r},                  {0xDFFF, r},
      {0xE000, "\xEE\x80\x80"},     {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0x110000, r},                {0xFFFFFFFF, r},
  };
  for (const Case& c : cases) {
    std::string out = "<";
    AppendUtf8(out, c.codePoint);
    EXPECT_EQ(out, "<" + c.bytes) << std::hex << static_cast<std::uint32_t>(c.codePoint);
  }
}

TEST(Utf8Encoding, JoinsSurrogatePairsAndReplacesLoneHalves) {
  struct Case {
    std::u16string units;
    std::string bytes;
  };
  const Case cases[] = {
      {u"a\U0001F600\u4E2D", "a\xF0\x9F\x98\x80\xE4\xB8\xAD"},
      {{u'a', 0xD83D}, "a" + r},                                        // a high half at the end
      {{0xD83D, u'b'}, r + "b"},                                        // a high half before a non-half
      {{0xDE00, u'b'}, r + "b"},                                        // a low half alone
      {{0xDE00, 0xD83D}, r + r},                                        // halves in the wrong order
      {{0xD83D, 0xD83D, 0xDE00}, r + "\xF0\x9F\x98\x80"},               // the second high half pairs
  };
  for (const Case& c : cases) {
    std::string out;
    AppendUtf16AsUtf8(out, c.units);
    EXPECT_EQ(out, c.bytes) << testing::PrintToString(c.bytes);
  }
}

TEST(Utf8Encoding, TextOfALoneSurrogateCharIsTheReplacement) {
  EXPECT_EQ(ToText(char16_t{0xD800}), r);
  EXPECT_EQ(ToText(char32_t{0x110000}), r);
  EXPECT_EQ(ToText(char16_t{0x4E2D}), "\xE4\xB8\xAD");
}

}  // namespace
}  // namespace support::lang
