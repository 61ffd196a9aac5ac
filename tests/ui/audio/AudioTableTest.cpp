// The audio table's messages on the wire: the exact bytes of a row, defaults left out, the round
// trip of every field, unknown fields skipped, and the inputs the reader refuses.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/fixtures/CapturedLog.h"
#include "ui/audio/AudioTable.h"

namespace {

using HotVostrelin::Proto::ParseAudioTable;
using HotVostrelin::Proto::SystemFunctionConfigAudioConfigConfig;
using HotVostrelin::Proto::SystemFunctionConfigAudioConfigConfigData;

// Built from a range, not from a C string, so zero bytes inside are kept.
std::string Bytes(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Wraps a row as field 1 of the table: tag 0x0A, length, content. The length is written as a
// single byte, so a row must stay below 128 bytes.
std::string TableOf(const std::string& row) {
  return "\x0a" + std::string(1, static_cast<char>(row.size())) + row;
}

TEST(AudioTableTest, ARowWritesOnlyItsSetFieldsInFieldOrder) {
  SystemFunctionConfigAudioConfigConfig row;
  row.set_id(1001);
  row.set_audiotype("BackMusic");
  // 0x08 is field 1 as a varint. 1001 is 7 * 128 + 105, written low group first as 0xE9 (105 with
  // the continuation bit) and 0x07. 0x1A is field 3 with a length, here 9, which makes 3 + 2 + 9 =
  // 14 bytes.
  EXPECT_EQ(row.SerializeAsString(), Bytes({0x08, 0xE9, 0x07, 0x1A, 0x09, 'B', 'a', 'c', 'k', 'M', 'u', 's', 'i', 'c'}));
  EXPECT_EQ(row.ByteSizeLong(), 14u);

  row.set_volume(0);
  row.set_loop(false);
  EXPECT_EQ(row.ByteSizeLong(), 14u);  // defaults are left out

  SystemFunctionConfigAudioConfigConfig negative;
  negative.set_id(-1);
  // A negative id is widened to 64 bits before it is written, so -1 takes ten bytes after the tag.
  EXPECT_EQ(negative.SerializeAsString(), Bytes({0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
}

TEST(AudioTableTest, EveryFieldComesBack) {
  SystemFunctionConfigAudioConfigConfigData table;
  auto* row = table.add_systemfunctionconfigaudioconfigconfigs();
  row->set_id(2001);
  row->set_audioname("click.wav");
  row->set_audiotype("NormalMusic");
  row->set_audioposition("登录");
  row->set_desc("button");
  row->set_volume(0.75f);
  row->set_loop(true);
  row->set_delay(0.5f);
  // A second row with nothing but an id shows that no value leaks over from the first and that
  // unset fields read as zero, false or empty text.
  table.add_systemfunctionconfigaudioconfigconfigs()->set_id(2002);

  const auto read = ParseAudioTable(table.SerializeAsString());
  ASSERT_TRUE(read);
  ASSERT_EQ(read->systemfunctionconfigaudioconfigconfigs_size(), 2);
  const auto& first = read->systemfunctionconfigaudioconfigconfigs(0);
  EXPECT_EQ(first.id(), 2001);
  EXPECT_EQ(first.audioname(), "click.wav");
  EXPECT_EQ(first.audiotype(), "NormalMusic");
  EXPECT_EQ(first.audioposition(), "登录");
  EXPECT_EQ(first.desc(), "button");
  EXPECT_EQ(first.volume(), 0.75f);
  EXPECT_TRUE(first.loop());
  EXPECT_EQ(first.delay(), 0.5f);
  const auto& second = read->systemfunctionconfigaudioconfigconfigs(1);
  EXPECT_EQ(second.id(), 2002);
  EXPECT_EQ(second.volume(), 0.0f);
  EXPECT_FALSE(second.loop());
  EXPECT_EQ(second.audioname(), "");
}

TEST(AudioTableTest, UnknownFieldsAreSkippedAndNotWrittenAgain) {
  // ID 5, then field 9 as a varint and as a text, then AudioName "a".
  const std::string row = Bytes({0x08, 0x05, 0x48, 0x96, 0x01, 0x4A, 0x02, 'z', 'z', 0x12, 0x01, 'a'});
  const auto read = ParseAudioTable(TableOf(row) + Bytes({0x10, 0x01}));  // and a field 2 in the table
  ASSERT_TRUE(read);
  ASSERT_EQ(read->systemfunctionconfigaudioconfigconfigs_size(), 1);
  EXPECT_EQ(read->systemfunctionconfigaudioconfigconfigs(0).id(), 5);
  EXPECT_EQ(read->systemfunctionconfigaudioconfigconfigs(0).audioname(), "a");
  // Only the two known fields are written, so reading a table and saving it again drops whatever
  // this reader does not know.
  EXPECT_EQ(read->SerializeAsString(), TableOf(Bytes({0x08, 0x05, 0x12, 0x01, 'a'})));
}

TEST(AudioTableTest, RepeatedFieldsKeepTheLastValueAndWideIdsTheirLow32Bits) {
  struct Case {
    std::vector<uint8_t> row;
    int32_t id;
  };
  // In the second row the fifth byte adds 0x10 << 28, which is 2^32, and its low 32 bits are 0. In
  // the third, 0x0F fills bits 28 to 31, and all 32 bits set read as -1.
  const std::vector<Case> cases = {
      {{0x08, 0x01, 0x08, 0x02}, 2},
      {{0x08, 0x80, 0x80, 0x80, 0x80, 0x10}, 0},  // 2^32
      {{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, -1},  // 0xFFFFFFFF
  };
  for (const Case& c : cases) {
    const auto read = ParseAudioTable(TableOf(Bytes(c.row)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->systemfunctionconfigaudioconfigconfigs(0).id(), c.id);
  }
}

TEST(AudioTableTest, EmptyBytesAreATableWithoutRows) {
  const auto read = ParseAudioTable("");
  // A table without rows is still a result; only refused input gives an empty one.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->systemfunctionconfigaudioconfigconfigs_size(), 0);
}

TEST(AudioTableTest, BrokenInputIsRefusedWithoutACrash) {
  vostre::test::CapturedLog log;
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The first cut leaves five of the seven row bytes announced, and the second announces 32 with
  // two following. Field number 0 is not allowed, 0xC3 needs a continuation byte that 0x28 is not,
  // and the last varint runs past the limit of ten bytes.
  const std::vector<Case> cases = {
      {"a row cut short", TableOf(Bytes({0x08, 0xE9, 0x07, 0x1A, 0x09, 'B', 'a'})).substr(0, 7)},
      {"a row longer than the input", Bytes({0x0A, 0x20, 0x08, 0x01})},
      {"a tag 0", Bytes({0x00})},
      {"a text that is not UTF-8", TableOf(Bytes({0x12, 0x02, 0xC3, 0x28}))},
      {"a varint that never ends", TableOf(Bytes({0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}))},
  };
  for (const Case& c : cases) EXPECT_FALSE(ParseAudioTable(c.bytes)) << c.what;
  // libprotobuf's own complaint reaches the engine log rather than standard error.
  bool routed = false;
  // One message with the prefix is enough; which of the inputs caused it is left open.
  for (const auto& text : log->Texts(engine::LogChannel::Error)) routed |= text.rfind("protobuf: ", 0) == 0;
  EXPECT_TRUE(routed);
}

}  // namespace
