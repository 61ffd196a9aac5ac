/*
 * Plain data records whose member initializers are the starting state of a fresh object. The
 * GAME_RECORD_JSON line after a record generates its JSON functions from the fields listed there,
 * so a field missing from that list is neither written nor read. The spelling of a field is its
 * key in the exchanged JSON, so correcting a name such as DiamonCount changes the format.
 */
#pragma once
// The player's record and its small companions, as the servers and the hot-update code exchange them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/GameEnums.h"
#include "game/RecordJson.h"

namespace Vostrelin {

struct PlayerRoleInfo {
  int32_t RoleId = 0;
  int32_t RoleLevel = 0;
};
GAME_RECORD_JSON(PlayerRoleInfo, RoleId, RoleLevel)

struct MaxLevelInfo {
  int32_t LevelId = 0;
  int32_t LevelWave = 0;
};
GAME_RECORD_JSON(MaxLevelInfo, LevelId, LevelWave)

struct TotalHangupReward {
  float soul = 0;
  float ore = 0;
  float building = 0;

  // Has to be declared because the constructor below suppresses the implicit one, and GameModel
  // default-constructs this type.
  TotalHangupReward() = default;
  // A float holds whole numbers exactly only up to 16777216, so a count of 16777217 is stored as
  // 16777216.
  TotalHangupReward(int32_t soulCount, int32_t oreCount, int32_t buildingCount)
      : soul(static_cast<float>(soulCount)), ore(static_cast<float>(oreCount)),
        building(static_cast<float>(buildingCount)) {}
};
GAME_RECORD_JSON(TotalHangupReward, soul, ore, building)

// The server's answer to a strength recovery.
struct RecoverStrengtInfo {
  bool ok = false;
  std::optional<std::string> msg;
  bool hasreflashStrength = false;
  int32_t recoverTime = 0;
  int32_t curStrength = 0;
};
GAME_RECORD_JSON(RecoverStrengtInfo, ok, msg, hasreflashStrength, recoverTime, curStrength)

// The server's answer for a hero's fighting power.
struct HeroFightNumInfo {
  bool ok = false;
  int64_t power = 0;
};
GAME_RECORD_JSON(HeroFightNumInfo, ok, power)

struct Monsters {};
// There are no fields to list for the macro, so this pair is written by hand; the result is an
// empty object.
inline void to_json(json::Json& j, const Monsters&) { j = json::Json::object(); }
inline void from_json(const json::Json&, Monsters&) {}

struct GameModel {
  // A map present in the JSON replaces this one whole, so the default entry for 60001 survives
  // only when the key is absent.
  std::map<int32_t, int32_t> PlayerRoleInfoDic{{60001, 1}};
  std::map<int32_t, int32_t> HangUpHeroIdDic;
  // Levels nest as objects: wave 12 under key 3 of the normal level is written as {"normal": {"3":
  // 12}}.
  std::map<GameLevel, std::map<int32_t, int32_t>> MaxLevelWaveDic;
  std::map<int32_t, int32_t> GrailGiftLevelDic;
  std::map<std::string, int32_t> GrailGiftFloorsDic;
  std::map<std::string, int32_t> GrailUpgradeCount;
  std::map<std::string, int32_t> TodayADUpgradeGrailCount;
  // The same id as the default entry of PlayerRoleInfoDic; change the two together.
  int32_t CurrnetRoleId = 60001;
  int32_t Levelnum = 1;
  int64_t CoinCount = 100;
  int64_t DiamonCount = 100;
  int32_t MaxStrength = 100;
  int32_t CurrentStrength = 20;
  int32_t StrengthRecoverTime = 300;
  int32_t BaseMoveSpeed = 200;
  int64_t SoulCount = 10000;
  int64_t Wood = 0;
  int64_t Ore = 0;
  int64_t LastOnLineTime = 0;
  int64_t HangUpTime = 0;
  int64_t LastUpdateHangupTime = 0;
  // The type is qualified because the member has the same name and hides it inside the struct.
  Vostrelin::TotalHangupReward TotalHangupReward;
  std::optional<std::string> curEquipGrail1;
  std::optional<std::string> curEquipGrail2;
  std::map<GameLevel, int32_t> MaxChapter;
  // Written as a number, while the GameLevel keys of the maps above are written by name.
  GameLevel CurrentMaxGameLevel = GameLevel::normal;
  GameLevel MaxHangUpLevel = GameLevel::normal;
  GameLevel CurrentLevel = GameLevel::normal;
  int32_t CurrentChaper = 1;
  int32_t CurFightWaveLevel = 0;
  int32_t TodayAdBuyStrCount = 0;
  int32_t TodayDiamonBuyStrCount = 0;
  std::optional<std::string> LoginDayStr = std::string();
  int32_t curSelectHeadIcon = 10001;
  int32_t curSelectIconEdge = 11001;
  int32_t FastHangUpDiamondCount = 0;
  int32_t FastHangUpADCount = 0;
  int32_t RateUpTime = 0;
  int32_t renameTimes = 0;
  std::optional<std::string> playerName = std::string("守护者");
  std::optional<std::string> playerID = std::string("20201210");
  std::optional<std::string> serverId;
  std::optional<std::string> channelId;
};
// The library's paste macro accepts a bounded number of names, and this list already holds 43.
GAME_RECORD_JSON(GameModel, PlayerRoleInfoDic, HangUpHeroIdDic, MaxLevelWaveDic, GrailGiftLevelDic,
                 GrailGiftFloorsDic, GrailUpgradeCount, TodayADUpgradeGrailCount, CurrnetRoleId, Levelnum,
                 CoinCount, DiamonCount, MaxStrength, CurrentStrength, StrengthRecoverTime, BaseMoveSpeed,
                 SoulCount, Wood, Ore, LastOnLineTime, HangUpTime, LastUpdateHangupTime, TotalHangupReward,
                 curEquipGrail1, curEquipGrail2, MaxChapter, CurrentMaxGameLevel, MaxHangUpLevel, CurrentLevel,
                 CurrentChaper, CurFightWaveLevel, TodayAdBuyStrCount, TodayDiamonBuyStrCount, LoginDayStr,
                 curSelectHeadIcon, curSelectIconEdge, FastHangUpDiamondCount, FastHangUpADCount, RateUpTime,
                 renameTimes, playerName, playerID, serverId, channelId)

}  // namespace Vostrelin

// Base of table rows (outside the game's namespace, as the tables name it); rows that derive more
// fields override Init.
class ExcelBase {
 public:
  // Virtual so that a derived row can be destroyed through an ExcelBase pointer.
  virtual ~ExcelBase() = default;
  virtual void Init() {}
};
