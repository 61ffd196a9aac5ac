// The game's settings assets read from real bundles through the bundle manager and the resource cache.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/ChapterDiffcultAssets.h"
#include "game/GameConfigAssets.h"
#include "game/HeroPotentialTypeNameAssets.h"
#include "game/MazeBoxDescConfig.h"
#include "game/MazeMediaDescConfig.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/FakeLoadMode.h"

namespace {

using engine::LogChannel;
using Vostrelin::GameConfigAssets;

// Fixture that packs settings assets into bundles and reads them back through the static accessors
// of the config classes. A test files its assets first, then calls Start, and passes each returned
// task to Run to get its result.
class ConfigAssetsTest : public vostre::test::StoreFixture {
 protected:
  // Files one settings asset of the given type under its content path, in a bundle of its own.
  void Settings(const std::string& path, const std::string& type, const std::string& value) {
    // The asset name is the last segment of the path. Without a slash rfind gives npos, and npos +
    // 1 wraps to 0, so the whole path becomes the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    engine::BundleWriter writer("configs/" + name);
    // The value is pasted in as raw JSON, so a caller has to pass a complete JSON value; the type
    // is put between quotes without escaping.
    writer.AddAsset(name, engine::AssetKind::Settings, R"({"type": ")" + type + R"(", "value": )" + value + "}");
    Bundle(writer, "configs/" + name);
    Catalogue(path, "configs/" + name, name);
  }

  void GameSettings() {
    // ChallengeSaveLimit comes twice, first with 3 and last with 5, and Speed stands between them.
    // That lets a test tell which value wins and also which place the key keeps.
    Settings(GameConfigAssets::kPath, GameConfigAssets::kTypeName,
             R"({"Configs": [{"ConfigKey": "ChallengeSaveLimit", "ConfigValue": "3"},
                             {"ConfigKey": "Speed", "ConfigValue": "1"},
                             {"ConfigKey": "ChallengeSaveLimit", "ConfigValue": "5"}],
                 "AsyncLoadPrototypes": ["Assets/Prefabs/A.prefab", "Assets/Prefabs/B.prefab"]})");
  }
};

TEST_F(ConfigAssetsTest, GameSettingsAreIndexedByKeyTheLastEntryWinning) {
  GameSettings();
  Start();
  EXPECT_EQ(Run(GameConfigAssets::GetValue("ChallengeSaveLimit")), "5");
  EXPECT_EQ(Run(GameConfigAssets::GetValue("Speed")), "1");
  // An absent key gives an empty string and no error line, as the last check of this test shows.
  EXPECT_EQ(Run(GameConfigAssets::GetValue("Absent")), "");
  EXPECT_EQ(Run(GameConfigAssets::mAsyncLoadPrototypes()),
            (std::vector<std::string>{"Assets/Prefabs/A.prefab", "Assets/Prefabs/B.prefab"}));
  const GameConfigAssets::Index* index = Run(GameConfigAssets::ConfigassetsDic());
  // Three entries with two distinct keys make an index of two.
  ASSERT_EQ(index->size(), 2u);
  EXPECT_EQ(index->begin()->first, "ChallengeSaveLimit") << "an overwritten key keeps its place";
  EXPECT_TRUE(Texts(LogChannel::Error).empty());
}

TEST_F(ConfigAssetsTest, CallsMadeWhileTheFirstLoadIsPendingShareIt) {
  GameSettings();
  Start();
  // Both calls are made before a frame passes, so the second one meets a load that is still
  // pending. It has to join that load: the recorded bundle calls stay at one, yet each task still
  // answers for its own key.
  engine::tasks::Task<std::string> first = GameConfigAssets::GetValue("ChallengeSaveLimit");
  engine::tasks::Task<std::string> second = GameConfigAssets::GetValue("Speed");
  ASSERT_FALSE(first.IsCompleted()) << "the asset comes out of a bundle a frame or more later";
  ASSERT_FALSE(second.IsCompleted());
  EXPECT_EQ(Run(first), "5");
  EXPECT_EQ(Run(second), "1");
  EXPECT_EQ(Mode().calls.size(), 1u) << "one bundle load";
}

TEST_F(ConfigAssetsTest, AMissingAssetGivesEmptyValuesAndIsTriedAgain) {
  Start();
  EXPECT_EQ(Run(GameConfigAssets::GetValue("ChallengeSaveLimit")), "");
  // The count is kept instead of the texts, since the test needs to see it grow when the asset is
  // asked for a second time.
  const std::size_t missesLogged = Texts(LogChannel::Error).size();
  ASSERT_GT(missesLogged, 0u);
  EXPECT_FALSE(Run(GameConfigAssets::mGameConfigAssets()));
  EXPECT_GT(Texts(LogChannel::Error).size(), missesLogged) << "the null result was not cached: the cache is asked again";
  // Even without the asset the task yields a valid pointer to an empty index, so callers can
  // dereference it.
  EXPECT_TRUE(Run(GameConfigAssets::ConfigassetsDic())->empty()) << "the index stays empty";
}

TEST_F(ConfigAssetsTest, AMissingChapterGivesZeroMultiplesAndAWarning) {
  // The id 3000000000 is above 2147483647, so a signed 32-bit id anywhere between the JSON and the
  // look-up would lose it.
  Settings(Vostrelin::ChapterDiffcultAssets::kPath, Vostrelin::ChapterDiffcultAssets::kTypeName,
           R"({"m_ChapterDiffcultConfig": [{"ChapterName": "one", "ChapterId": 3000000000, "AtkMutiple": 1.5,
                                            "HpMutiple": 2}]})");
  Start();
  const Vostrelin::ChapterDiffcultParam found =
      Run(Vostrelin::ChapterDiffcultAssets::GetDiffcultParamByChapterId(3000000000));
  EXPECT_EQ(found.ChapterName, "one");
  EXPECT_FLOAT_EQ(found.AtkMutiple, 1.5f);
  EXPECT_FLOAT_EQ(found.HpMutiple, 2);
  // A miss is answered with a default record instead of an exception. Its multiples are 0, so a
  // caller that multiplies by them without checking gets 0.
  const Vostrelin::ChapterDiffcultParam missing = Run(Vostrelin::ChapterDiffcultAssets::GetDiffcultParamByChapterId(4));
  EXPECT_EQ(missing.ChapterId, 0);
  EXPECT_EQ(missing.AtkMutiple, 0);
  EXPECT_EQ(missing.HpMutiple, 0);
  // The whole list is compared, which also shows that the successful look-up before it logged no
  // warning.
  EXPECT_EQ(Texts(LogChannel::Warning), std::vector<std::string>{"[MyLog]GetDiffcultParamByLevelId not found ChapterID 4"});
}

TEST_F(ConfigAssetsTest, PotentialNamesAnswerFromTheIndexAsItStands) {
  Settings(Vostrelin::HeroPotentialTypeNameAssets::kPath, Vostrelin::HeroPotentialTypeNameAssets::kTypeName,
           R"({"heroPotentialTypeNames": [{"TypeID": 7, "CnName": "攻击", "NameKey": "atk", "ShowType": 2}]})");
  Start();
  // This accessor returns a record at once, not a task, so it cannot wait for the bundle. A
  // look-up before the asset arrives gets TypeID 0 and leaves one error line.
  EXPECT_EQ(Vostrelin::HeroPotentialTypeNameAssets::GetPotentialTypeNameInfo(7).TypeID, 0) << "not arrived yet";
  EXPECT_EQ(Texts(LogChannel::Error), std::vector<std::string>{"[MyLog]HeroPotentialTypeNameAssets not set type 7"});
  // Frames are stepped until the index has entries; after that the same look-up finds type 7.
  EXPECT_TRUE(vostre::test::StepUntil(
      world, [] { return !Vostrelin::HeroPotentialTypeNameAssets::mHeroPotentialTypeNameDic().empty(); }));
  const Vostrelin::HeroPotentialTypeName entry = Vostrelin::HeroPotentialTypeNameAssets::GetPotentialTypeNameInfo(7);
  EXPECT_EQ(entry.CnName, "攻击");
  // The number 2 in the JSON is read as the enumerator Percent.
  EXPECT_EQ(entry.ShowType, Vostrelin::ShowStrType::Percent);
  // The count is still the one line of the early look-up, so the second look-up was silent.
  EXPECT_EQ(Texts(LogChannel::Error).size(), 1u);
}

TEST_F(ConfigAssetsTest, MazeCellsLetTheLaterEntryWinAndMedalsRefuseRepeatedIds) {
  // Monster is listed twice, with the icons old and new. The later row replaces the earlier one,
  // so three rows leave two cells.
  Settings(Vostrelin::MazeBoxDescConfig::kPath, Vostrelin::MazeBoxDescConfig::kTypeName,
           R"({"m_MazeBoxDesInfos": [{"GroundType": "Monster", "BoxIcon": "old"}, {"GroundType": "Shop"},
                                     {"GroundType": "Monster", "BoxIcon": "new", "CanTrigger": true,
                                      "m_IconLocalY": 0.5}]})");
  Settings(MazeMediaDescConfig::kPath, MazeMediaDescConfig::kTypeName,
           R"({"m_MediaConfigs": [{"ID": 1, "NameKey": "a"}, {"ID": 2}, {"ID": 1, "NameKey": "b"}]})");
  Start();

  engine::Ref<Vostrelin::MazeBoxDescConfig> cells = Run(Vostrelin::MazeBoxDescConfig::Instance());
  ASSERT_TRUE(cells);
  EXPECT_EQ(Run(Vostrelin::MazeBoxDescConfig::Instance()), cells) << "loaded once";
  const Vostrelin::MazeBoxDesInfo monster = cells->GetMazeBoxDes("Monster");
  EXPECT_EQ(monster.BoxIcon, "new");
  EXPECT_TRUE(monster.CanTrigger);
  EXPECT_FLOAT_EQ(monster.m_IconLocalY, 0.5f);
  EXPECT_EQ(cells->BosDescInfoDic().size(), 2u);
  // An unknown ground type gives a record with an empty icon and logs one error that names the
  // type.
  EXPECT_EQ(cells->GetMazeBoxDes("Door").BoxIcon, "");
  EXPECT_EQ(Texts(LogChannel::Error), std::vector<std::string>{"[MyLog]not found mazeBoxDescInfo Door"});

  engine::Ref<MazeMediaDescConfig> medals = Run(MazeMediaDescConfig::Instance());
  ASSERT_TRUE(medals);
  // Id 2 is unique, yet looking it up throws, because the index is built from the whole list and
  // id 1 repeats. Instance has already succeeded by then, so the error shows at the first use of
  // the index and not at loading.
  EXPECT_THROW(medals->GetMediaConfigInfo(2), support::lang::DuplicateKeyError);
  // Asking again throws again: a failed build is not kept as a finished index.
  EXPECT_THROW(medals->ConfigsDic(), support::lang::DuplicateKeyError);
}

TEST_F(ConfigAssetsTest, AMissingMedalIsLogged) {
  Settings(MazeMediaDescConfig::kPath, MazeMediaDescConfig::kTypeName, R"({"m_MediaConfigs": [{"ID": 1, "Icon": "m1"}]})");
  Start();
  engine::Ref<MazeMediaDescConfig> medals = Run(MazeMediaDescConfig::Instance());
  ASSERT_TRUE(medals);
  EXPECT_EQ(medals->GetMediaConfigInfo(1).Icon, "m1");
  // A miss returns a record with ID 0, so callers can tell it from a hit by the ID.
  EXPECT_EQ(medals->GetMediaConfigInfo(9).ID, 0);
  EXPECT_EQ(Texts(LogChannel::Error), std::vector<std::string>{"[MyLog]GetMediaConfigInfo not found Id 9"});
}

}  // namespace
