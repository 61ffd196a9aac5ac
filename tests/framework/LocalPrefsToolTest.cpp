/*
 * Checks the typed layer over the player preferences: numbers, strings and records saved as JSON
 * text. A read of a missing key returns the default and also stores it, so later reads with
 * another default still get the first one. Failures are treated differently by direction: an
 * unreadable record throws to the caller, while a failed write is logged and leaves the key
 * absent. Tests often look through engine::PlayerPrefs directly to see the stored text itself.
 */
#include "framework/tool/LocalPrefsTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/PlayerPrefs.h"
#include "framework/MyDebuger.h"
#include "tests/fixtures/CapturedLog.h"

namespace {

using BrimelFrame::Tool::LocalPrefsTool;

struct AudioSetting {
  bool musicOn = true;
  float volume = 1.0f;
  std::string clip;
  std::vector<int> slots;
  // Lets a whole record be compared field by field after a round trip.
  bool operator==(const AudioSetting&) const = default;
};
// With this form of the macro, fields missing from the JSON take their values from a
// default-constructed record instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AudioSetting, musicOn, volume, clip, slots)

class LocalPrefsToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Switching to the memory store first lets a test begin with its keys missing.
    engine::PlayerPrefs::UseMemoryStore();
    MyDebuger::InitLogger();
  }
  vostre::test::CapturedLog log;
};

TEST_F(LocalPrefsToolTest, AMissingKeyGetsItsDefaultWrittenBack) {
  EXPECT_EQ(LocalPrefsTool::GetInt("DeviceTargetFrameKey", 60), 60);
  EXPECT_TRUE(LocalPrefsTool::ExistData("DeviceTargetFrameKey"));
  // The key now exists, so the new default of 5 is ignored and 60 comes back.
  EXPECT_EQ(LocalPrefsTool::GetInt("DeviceTargetFrameKey", 5), 60);

  EXPECT_FLOAT_EQ(LocalPrefsTool::GetFloat("f", 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(LocalPrefsTool::GetFloat("f", 2.0f), 0.5f);

  EXPECT_EQ(LocalPrefsTool::GetStr("game_language"), "");
  EXPECT_TRUE(LocalPrefsTool::ExistData("game_language"));
  // The fallback "unset" tells a stored empty string from a missing key; an empty default is
  // written back too.
  EXPECT_EQ(engine::PlayerPrefs::GetString("game_language", "unset"), "");

  EXPECT_EQ(LocalPrefsTool::GetInt("zero"), 0);
  EXPECT_TRUE(LocalPrefsTool::ExistData("zero"));
}

TEST_F(LocalPrefsToolTest, AStoredZeroIsKept) {
  LocalPrefsTool::SetInt("k", 0);
  // Existence of the key decides, not its value: a stored 0 must not be taken for missing and
  // replaced by 60.
  EXPECT_EQ(LocalPrefsTool::GetInt("k", 60), 0);
  LocalPrefsTool::SetFloat("f", 0.0f);
  EXPECT_EQ(LocalPrefsTool::GetFloat("f", 1.0f), 0.0f);
  LocalPrefsTool::SetStr("s", "");
  EXPECT_EQ(LocalPrefsTool::GetStr("s", "def"), "");
  LocalPrefsTool::SetStr("other type", "text");
  EXPECT_EQ(LocalPrefsTool::GetInt("other type", 9), 0);  // the key exists, so no default
}

TEST_F(LocalPrefsToolTest, RecordsRoundTripAsIndentedJson) {
  // 0.25 is exact in binary, so the volume survives the trip through text and the equality check
  // can be strict.
  const AudioSetting setting{false, 0.25f, "bgm", {1, 2}};
  LocalPrefsTool::SetData("AudioSetting", setting);
  const std::string stored = engine::PlayerPrefs::GetString("AudioSetting");
  EXPECT_EQ(stored, nlohmann::json(setting).dump(2));
  EXPECT_NE(stored.find("\n  \"clip\": \"bgm\""), std::string::npos);
  EXPECT_EQ(LocalPrefsTool::GetData("AudioSetting", AudioSetting{}), setting);

  // Text skips the JSON step, so it is stored without the quotes that dumping a JSON string would
  // add.
  LocalPrefsTool::SetData<std::string>("raw", "plain text");
  EXPECT_EQ(engine::PlayerPrefs::GetString("raw"), "plain text");
  LocalPrefsTool::SetData("literal", "as is");
  EXPECT_EQ(engine::PlayerPrefs::GetString("literal"), "as is");
  // A null pointer is stored as an empty string; the key exists afterwards, so "unset" is not
  // returned.
  LocalPrefsTool::SetData("null", static_cast<const char*>(nullptr));
  EXPECT_EQ(engine::PlayerPrefs::GetString("null", "unset"), "");
}

TEST_F(LocalPrefsToolTest, AMissingRecordStoresTheDefault) {
  const AudioSetting fallback{true, 0.5f, "x", {}};
  EXPECT_EQ(LocalPrefsTool::GetData("AudioSetting", fallback), fallback);
  EXPECT_EQ(engine::PlayerPrefs::GetString("AudioSetting"), nlohmann::json(fallback).dump(2));
}

TEST_F(LocalPrefsToolTest, AnUnreadableRecordRaisesToTheCaller) {
  LocalPrefsTool::SetStr("AudioSetting", "not json");
  EXPECT_THROW(LocalPrefsTool::GetData("AudioSetting", AudioSetting{}), nlohmann::json::exception);
  // This is valid JSON but an array, so it parses and then fails in the conversion to a record.
  // The text before it failed in the parser; both errors share one base class.
  LocalPrefsTool::SetStr("AudioSetting", "[1]");
  EXPECT_THROW(LocalPrefsTool::GetData("AudioSetting", AudioSetting{}), nlohmann::json::exception);
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(LocalPrefsToolTest, AFailedWriteIsLoggedAndStoresNothing) {
  AudioSetting broken;
  broken.clip = "\xff\xfe";  // not UTF-8: the JSON writer refuses it
  // The writer's exception is caught inside SetData: the caller sees no throw, just one logged
  // error and no key.
  LocalPrefsTool::SetData("AudioSetting", broken);
  EXPECT_FALSE(LocalPrefsTool::ExistData("AudioSetting"));
  ASSERT_EQ(log->Texts(engine::LogChannel::Error).size(), 1u);
  // Searching backwards from position 0 can match at the start alone, so this is a prefix test
  // that leaves the library's own wording open.
  EXPECT_EQ(log->Texts(engine::LogChannel::Error)[0].rfind("[MyLog]", 0), 0u);
}

TEST_F(LocalPrefsToolTest, DeleteKeyAndDeleteAll) {
  LocalPrefsTool::SetInt("a", 1);
  LocalPrefsTool::SetInt("b", 2);
  LocalPrefsTool::DeleteKey("a");
  EXPECT_FALSE(LocalPrefsTool::ExistData("a"));
  EXPECT_TRUE(LocalPrefsTool::ExistData("b"));
  LocalPrefsTool::DeleteAll();
  EXPECT_FALSE(LocalPrefsTool::ExistData("b"));
}

}  // namespace
