// The audio table written by the content build from a JSON description of its rows: inline or from
// a file, encoded as the table message, and the descriptions it refuses.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/fixtures/TempFolder.h"
#include "tools/content/ContentDescription.h"
#include "tools/content/DescriptionError.h"
#include "ui/audio/AudioTable.h"

namespace {

using vostre::content::ContentDescription;
using vostre::content::DescriptionError;
using Json = nlohmann::ordered_json;

// The smallest description that holds a table: one bundle with one asset, so an error about the
// table starts with bundles[0].assets[0].audioTable. The table is either a list of rows or, as a
// JSON string, the path of the file that holds them.
Json WithTable(const Json& table, const char* type = "text") {
  Json asset = {{"path", "Assets/Configs/ProtoBytes/SystemFunctionConfigAudioConfig.bytes"},
                {"name", "SystemFunctionConfigAudioConfig"},
                {"type", type},
                {"audioTable", table}};
  return {{"appIdentifier", "com.example.app"},
          {"bundleCode", 1},
          {"version", "1.0"},
          {"platforms", Json::parse(R"([{"platform": "LinuxPlayer"}])")},
          {"bundles", Json::array({Json{{"name", "protobytes"}, {"assets", Json::array({asset})}}})}};
}

// The first row fills the optional members and the second leaves them out, so one parse shows both
// the values carried over and the defaults. The same text serves as inline rows and as a file's
// content.
const char* kRows = R"([
  {"ID": 1001, "AudioName": "Login.ogg", "AudioType": "BackMusic", "Volume": 0.5, "Loop": true,
   "AudioPosition": "login", "Desc": "music", "Delay": 0.25},
  {"ID": 2001, "AudioName": "Click.wav", "AudioType": "NormalMusic"}])";

TEST(AudioTableDescription, RowsAreEncodedAsTheTableMessage) {
  const ContentDescription read = ContentDescription::Parse(WithTable(Json::parse(kRows)).dump(), ".");
  const auto table = HotVostrelin::Proto::ParseAudioTable(read.bundles[0].assets[0].bytes);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->systemfunctionconfigaudioconfigconfigs_size(), 2);
  const auto& first = table->systemfunctionconfigaudioconfigconfigs(0);
  EXPECT_EQ(first.id(), 1001);
  EXPECT_EQ(first.audioname(), "Login.ogg");
  EXPECT_EQ(first.audiotype(), "BackMusic");
  EXPECT_EQ(first.audioposition(), "login");
  EXPECT_EQ(first.desc(), "music");
  // 0.5 and 0.25 are exact in binary, so the floats compare equal without a tolerance.
  EXPECT_EQ(first.volume(), 0.5f);
  EXPECT_TRUE(first.loop());
  EXPECT_EQ(first.delay(), 0.25f);
  const auto& second = table->systemfunctionconfigaudioconfigconfigs(1);
  EXPECT_EQ(second.id(), 2001);
  EXPECT_EQ(second.volume(), 0.0f);  // the message's default
  EXPECT_FALSE(second.loop());

  // A row with only an ID and a channel is the table's own 14 bytes, behind the row's tag and size.
  const auto one = ContentDescription::Parse(
      WithTable(Json::parse(R"([{"ID": 1001, "AudioName": "L", "AudioType": "BackMusic"}])")).dump(), ".");
  // 0x0a and 0x11 are the row's tag and its size of 17: three bytes of ID, three of AudioName,
  // eleven of AudioType. The ID is a varint, low seven bits first: 0x69 + 7 * 128 = 105 + 896 =
  // 1001. The literal is split before BackMusic because B, a and c are hex digits and would
  // otherwise be read as part of the \x09 escape.
  EXPECT_EQ(one.bundles[0].assets[0].bytes, std::string("\x0a\x11\x08\xe9\x07\x12\x01L\x1a\x09" "BackMusic"));
}

TEST(AudioTableDescription, RowsComeFromAFileBesideTheDescription) {
  vostre::test::TempFolder folder;
  std::filesystem::create_directories(folder.File("files"));
  folder.Write("files/AudioTable.json", kRows);
  // The rows' path is relative to the folder passed as the second argument, not to the working
  // directory.
  const ContentDescription fromFile =
      ContentDescription::Parse(WithTable("files/AudioTable.json").dump(), folder.Path(), vostre::content::SourceFiles::ReadAtBuild);
  const ContentDescription inline_ = ContentDescription::Parse(WithTable(Json::parse(kRows)).dump(), ".");
  // Compared through AssetBytes because under ReadAtBuild the bytes member of an asset can still
  // be empty after parsing.
  EXPECT_EQ(fromFile.AssetBytes(0, 0), inline_.AssetBytes(0, 0));
}

TEST(AudioTableDescription, BadRowsNameTheField) {
  vostre::test::TempFolder folder;
  // This file can be read but not parsed, while missing.json is never written, so the two failures
  // are told apart.
  folder.Write("broken.json", "[{");
  struct Case {
    Json table;
    const char* type;
    const char* error;
  };
  const std::string at = "bundles[0].assets[0].audioTable";
  // Each error is the part after the common prefix, starting with the row's index where one row is
  // at fault. 4294967296 is 2^32, one more than 32 bits can hold. A repeated ID is reported at the
  // later row, and the channel name is matched with its case.
  const Case cases[] = {
      {Json::parse(R"({"ID": 1})"), "text", ": must be a list of audio table rows"},
      {Json::parse(R"([{"AudioName": "a", "AudioType": "BackMusic"}])"), "text", "[0].ID: is missing"},
      {Json::parse(R"([{"ID": 4294967296, "AudioName": "a", "AudioType": "BackMusic"}])"), "text", "[0].ID: must be a 32-bit integer"},
      {Json::parse(R"([{"ID": 1, "AudioName": "", "AudioType": "BackMusic"}])"), "text", "[0].AudioName: must name a clip"},
      {Json::parse(R"([{"ID": 1, "AudioName": "a", "AudioType": "backmusic"}])"), "text",
       "[0].AudioType: must be one of BackMusic, NormalMusic, MutipleMusic"},
      {Json::parse(R"([{"ID": 1, "AudioName": "a", "AudioType": "BackMusic", "Volume": -1}])"), "text",
       "[0].Volume: must be a number of at least 0"},
      {Json::parse(R"([{"ID": 1, "AudioName": "a", "AudioType": "BackMusic", "Delay": "1"}])"), "text",
       "[0].Delay: must be a number of at least 0"},
      {Json::parse(R"([{"ID": 1, "AudioName": "a", "AudioType": "BackMusic", "Loop": 1}])"), "text", "[0].Loop: must be true or false"},
      {Json::parse(R"([{"ID": 1, "AudioName": "a", "AudioType": "BackMusic", "Volum": 1}])"), "text", "[0].Volum: is not a known member"},
      {Json::parse(R"([{"ID": 1, "AudioName": "a", "AudioType": "BackMusic"}, {"ID": 1, "AudioName": "b", "AudioType": "BackMusic"}])"),
       "text", "[1].ID: repeats the audio id 1"},
      {Json::parse(R"([])"), "audio", ": is written as a text asset only"},
      {"../AudioTable.json", "text", ": must be a relative path inside the description's folder"},
      {"missing.json", "text", ": cannot be read: "},
      {"broken.json", "text", ": names a file that is not JSON"},
  };
  for (const Case& c : cases) {
    // Stays in place when Parse accepts the description, so the check below fails and says why.
    std::string error = "(no error)";
    try {
      ContentDescription::Parse(WithTable(c.table, c.type).dump(), folder.Path());
    } catch (const DescriptionError& e) {
      error = e.what();
    }
    // rfind from position 0 can match only at the start, which makes this a prefix test. The rest
    // of the message is free, such as the cause that follows "cannot be read: ".
    EXPECT_EQ(error.rfind(at + c.error, 0), 0u) << c.table.dump() << " gives: " << error;
  }
}

}  // namespace
