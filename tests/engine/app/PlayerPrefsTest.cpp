/*
 * Exercises PlayerPrefs, a static front over a replaceable store, and JsonFilePrefsStore, which
 * keeps the values in prefs.json. Values carry their type: a read with another type yields the
 * caller's default. With the file store, changes stay in memory until Save, a store replacement or
 * a normal process exit writes them. The fixture tests go through PlayerPrefs and check the disk
 * with a second store, while the corrupt-file tests open the store directly and compare the
 * captured log.
 */
#include "engine/app/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/JsonFilePrefsStore.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using engine::Application;
using engine::JsonFilePrefsStore;
using engine::LogChannel;
using engine::PlayerPrefs;
using vostre::test::CapturedLog;
using vostre::test::TempFolder;

TEST(PlayerPrefs, MissingKeysAndOtherTypesReadAsTheDefault) {
  EXPECT_EQ(PlayerPrefs::GetInt("n"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("n"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("n"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("n", 60), 60);
  EXPECT_FALSE(PlayerPrefs::HasKey("n"));  // reading never creates a key

  PlayerPrefs::SetFloat("volume", 0.5f);
  EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
  EXPECT_EQ(PlayerPrefs::GetFloat("volume", 1), 0.5f);
  // The stored float is not converted to an integer; a read of another type behaves as if the key
  // were missing.
  EXPECT_EQ(PlayerPrefs::GetInt("volume"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("volume", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetString("volume", "x"), "x");

  PlayerPrefs::SetInt("volume", 3);  // a new type replaces the old value
  EXPECT_EQ(PlayerPrefs::GetInt("volume"), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume", -1), -1.0f);

  PlayerPrefs::SetInt("zero", 0);
  // A stored zero, like the empty string below, counts as present, so the default of 60 is not
  // used.
  EXPECT_EQ(PlayerPrefs::GetInt("zero", 60), 0);
  PlayerPrefs::SetString("empty", "");
  EXPECT_EQ(PlayerPrefs::GetString("empty", "d"), "");
}

TEST(PlayerPrefs, DeleteKeyAndDeleteAll) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetString("b", "two");
  PlayerPrefs::DeleteKey("a");
  // Deleting a key that was never set is allowed and does nothing.
  PlayerPrefs::DeleteKey("never");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  PlayerPrefs::Save();  // nothing to write in memory
}

// Runs PlayerPrefs on a file store inside a temporary folder that belongs to the test.
class PlayerPrefsFile : public ::testing::Test {
 protected:
  // The path must be set first, because UseFileStore opens the file in the persistent folder known
  // at that moment.
  void SetUp() override {
    Application::SetPersistentDataPath(folder.Path());
    PlayerPrefs::UseFileStore();
  }
  // Leaving the file store saves its pending changes, so this has to happen while the folder still
  // exists; the member is destroyed only after TearDown.
  void TearDown() override { PlayerPrefs::UseMemoryStore(); }

  // Loads a separate store from disk, so checks see what was really written and not what
  // PlayerPrefs holds in memory.
  std::unique_ptr<JsonFilePrefsStore> Reopen() const { return JsonFilePrefsStore::Open(folder.Path()); }

  TempFolder folder;
};

TEST_F(PlayerPrefsFile, SaveWritesIndentedTypedJsonAtomically) {
  PlayerPrefs::SetInt("LocalPatchVersionKey", 12);
  PlayerPrefs::SetFloat("volume", 0.1f);
  PlayerPrefs::SetString("game_language", "中文");
  EXPECT_TRUE(folder.Entries().empty());  // nothing on disk before a save
  PlayerPrefs::Save();
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"prefs.json"});  // no temporary left behind
  // Keys come out sorted by bytes and not in the order they were set: "L" sorts before "g", and
  // "volume", set second, comes last. The float is written in its short form 0.1, without the
  // digits a widening to double would add.
  EXPECT_EQ(folder.Read("prefs.json"),
            "{\n"
            "  \"LocalPatchVersionKey\": {\n"
            "    \"int\": 12\n"
            "  },\n"
            "  \"game_language\": {\n"
            "    \"string\": \"中文\"\n"
            "  },\n"
            "  \"volume\": {\n"
            "    \"float\": 0.1\n"
            "  }\n"
            "}\n");
}

TEST_F(PlayerPrefsFile, ValuesSurviveExactly) {
  // These are edge values: 1e-45f is the smallest subnormal, and 16777217 is 2^24 + 1, which a
  // float cannot hold and rounds to 16777216 before it is stored. The infinities have no JSON
  // number form.
  const float floats[] = {0.1f, 1e-45f, std::numeric_limits<float>::max(), -0.0f, 16777217.0f, 3.4028e38f,
                          std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  for (std::size_t i = 0; i < std::size(floats); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
  PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  PlayerPrefs::SetInt("min", std::numeric_limits<int32_t>::min());
  PlayerPrefs::SetInt("max", std::numeric_limits<int32_t>::max());
  PlayerPrefs::SetString("json", "{\n  \"BackMusicIsMute\": true\n}");
  PlayerPrefs::Save();

  const auto reopened = Reopen();
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    const auto value = reopened->GetFloat("f" + std::to_string(i));
    ASSERT_TRUE(value.has_value()) << i;
    // -0.0f equals 0.0f under ==, so only the sign bit shows whether the minus sign survived.
    EXPECT_EQ(std::signbit(*value), std::signbit(floats[i])) << i;
    EXPECT_EQ(*value, floats[i]) << i;
  }
  // NaN is not equal to itself and is tested apart from the array; value_or(0) makes a missing key
  // fail here too.
  EXPECT_TRUE(std::isnan(reopened->GetFloat("nan").value_or(0)));
  EXPECT_EQ(reopened->GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(reopened->GetInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(reopened->GetString("json"), "{\n  \"BackMusicIsMute\": true\n}");
  EXPECT_FALSE(reopened->GetString("min").has_value());
}

TEST_F(PlayerPrefsFile, ASecondProcessSeesTheFirstRunsValuesSavedAtExit) {
  // The child process sets values and exits normally without calling Save.
  EXPECT_EXIT(
      {
        PlayerPrefs::SetInt("DeviceTargetFrameKey", 30);
        PlayerPrefs::SetString("AudioSetting", "{}");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_FALSE(PlayerPrefs::HasKey("DeviceTargetFrameKey"));  // only the child set it
  // The parent's store was loaded before the child wrote the file, so it must be opened again. The
  // parent changed nothing, and replacing its store leaves the child's values intact.
  PlayerPrefs::UseFileStore();
  EXPECT_EQ(PlayerPrefs::GetInt("DeviceTargetFrameKey"), 30);
  EXPECT_EQ(PlayerPrefs::GetString("AudioSetting"), "{}");
}

TEST_F(PlayerPrefsFile, ReplacingTheStoreSavesIt) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::UseFileStore();  // the same file: saved first, then read back
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::UseMemoryStore();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  // No Save was called for "b"; the switch to the memory store wrote it.
  EXPECT_EQ(Reopen()->GetInt("b"), 2);
}

TEST_F(PlayerPrefsFile, DeleteAllEmptiesTheFile) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  // The file stays in place and holds an empty object; DeleteAll followed by Save does not remove
  // it.
  EXPECT_EQ(folder.Read("prefs.json"), "{}\n");
  EXPECT_TRUE(Reopen()->Values().empty());
}

TEST(PlayerPrefsCorruptFile, IsLoggedAndReadAsEmpty) {
  // The samples cover truncated text, an empty file, text that is not JSON, invalid UTF-8, and
  // well-formed JSON whose top level is not an object.
  const std::string contents[] = {"{\"a\": {\"int\": 1", "", "not json", "[1, 2]", "\xff\xfe\x00\x01", "null", "42"};
  for (const auto& bytes : contents) {
    CapturedLog log;
    TempFolder folder;
    folder.Write("prefs.json", bytes);
    const auto store = JsonFilePrefsStore::Open(folder.Path());
    EXPECT_TRUE(store->Values().empty()) << bytes;
    EXPECT_EQ(log->Texts(LogChannel::Error),
              std::vector<std::string>{"The preferences file " + folder.File("prefs.json") +
                                       " is corrupt; it is read as empty"})
        << bytes;
    EXPECT_EQ(folder.Read("prefs.json"), bytes);  // left alone until a change is saved
    // The first saved change replaces the corrupt content with a valid file, which then opens
    // normally.
    store->Set("k", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(JsonFilePrefsStore::Open(folder.Path())->GetInt("k"), 1);
  }
}

TEST(PlayerPrefsCorruptFile, BadEntriesAreSkipped) {
  CapturedLog log;
  TempFolder folder;
  // Among the bad entries, 4294967296 and -2147483649 do not fit in int32, 1e39 exceeds the
  // largest float of about 3.4e38, and "two" names two types at once. A whole number such as 2 is
  // accepted as a float.
  folder.Write("prefs.json",
               R"({"good": {"int": 1}, "big": {"int": 4294967296}, "negative": {"int": -2147483649},
                  "text": {"int": "x"}, "two": {"int": 1, "float": 2}, "bare": 5, "kind": {"bool": true},
                  "wide": {"float": 1e39}, "word": {"float": "nan"}, "f": {"float": 2}, "s": {"string": "ok"}})");
  const auto store = JsonFilePrefsStore::Open(folder.Path());
  // Eleven entries minus the eight bad ones leave "good", "f" and "s"; one bad entry does not
  // discard its neighbours.
  EXPECT_EQ(store->Values().size(), 3u);
  EXPECT_EQ(store->GetInt("good"), 1);
  EXPECT_EQ(store->GetFloat("f"), 2.0f);
  EXPECT_EQ(store->GetString("s"), "ok");
  const std::string prefix = "The preferences file " + folder.File("prefs.json") + " has a bad entry \"";
  // Messages follow the sorted key order, so "bare" is reported first although "big" stands
  // earlier in the text.
  EXPECT_EQ(log->Texts(LogChannel::Error),
            (std::vector<std::string>{prefix + "bare\"; it is skipped", prefix + "big\"; it is skipped",
                                      prefix + "kind\"; it is skipped", prefix + "negative\"; it is skipped",
                                      prefix + "text\"; it is skipped", prefix + "two\"; it is skipped",
                                      prefix + "wide\"; it is skipped", prefix + "word\"; it is skipped"}));
}

TEST(PlayerPrefsCorruptFile, FailedSaveIsLoggedAndKeepsTheChanges) {
  CapturedLog log;
  TempFolder folder;
  folder.Write("blocker", "a file where the folder should be");
  // The folder path names a regular file. Opening treats this as having no preferences yet and
  // logs nothing; the trouble shows only on Save.
  const auto store = JsonFilePrefsStore::Open(folder.File("blocker"));
  EXPECT_TRUE(log->Texts().empty());
  store->Set("k", 1);
  EXPECT_FALSE(store->Save());
  // The change stays marked as unsaved after the failure, so a later Save can try again.
  EXPECT_TRUE(store->HasUnsavedChanges());
  EXPECT_EQ(log->Texts(LogChannel::Error),
            std::vector<std::string>{"Cannot save the preferences file " + folder.File("blocker") +
                                     "/prefs.json: Not a directory"});
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"blocker"});
}

}  // namespace
