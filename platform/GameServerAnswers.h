/*
 * Plain records for the servers' answers, each followed by a macro call that ties its fields to
 * JSON keys. Text fields are optional, so an absent string differs from an empty one, while
 * numbers and flags start at zero or false. The equipment records nest, and the outer ones forward
 * the conversion to the innermost, which builds the game's record.
 */
#pragma once
// The game servers' JSON answers, as the hot-update code reads them with the JSON mapper. Field names
// are the keys; HttpWebRequest names each record as its own nested type.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/EquipmentRecords.h"
#include "game/GameEnums.h"
#include "game/RecordJson.h"

namespace Vostrelin::WebRequest::Answers {

using Text = std::optional<std::string>;
using Json = Vostrelin::json::Json;

// The payload stays plain text, so one record serves answers with different contents; check that
// data holds a value before reading it.
struct CommonResult {
  bool ok = false;
  Text data;
};
// A new member must be added here as well as in the struct, and renaming one changes the key that
// is read.
GAME_RECORD_JSON(CommonResult, ok, data)

struct ErrorInfo {
  bool ok = false;
  // Zero is also the default, so it does not prove success on its own; a fresh record has error 0
  // with ok false.
  int32_t error = 0;
};
GAME_RECORD_JSON(ErrorInfo, ok, error)

struct FastCoolDown {
  bool ok = false;
  // A number here, where CommonResult has text under the same key, so the two records cannot stand
  // in for each other.
  int32_t data = 0;
};
GAME_RECORD_JSON(FastCoolDown, ok, data)

struct result {
  int64_t value1 = 0;
  int32_t value2 = 0;
};
GAME_RECORD_JSON(result, value1, value2)

struct HeroUpGradeResult {
  bool ok = false;
  // The key has a capital R, unlike the type's name; JSON keys are case-sensitive.
  result Result;
};
GAME_RECORD_JSON(HeroUpGradeResult, ok, Result)

struct PlayerInfoResult {
  int32_t id = 0;
  // Identifiers kept as text, so one such as "007" keeps its zeros.
  Text serverID, channelID, UID, roleID, playerName;
  int32_t renameTimes = 0;
  // Amounts are 64-bit: 3000000000 would not fit an int32_t, so keep the width when passing them
  // on.
  int64_t coin = 0, diamond = 0, soul = 0, wood = 0, ore = 0;
  int32_t strength = 0, maxStrength = 0, todayDiamonBuyStrCount = 0, headIcon = 0, iconEdge = 0, curHeroID = 0;
  Text unlockedFunction;
  int64_t lastOnLineTime = 0;
  Text loginDayStr;
};
GAME_RECORD_JSON(PlayerInfoResult, id, serverID, channelID, UID, roleID, playerName, renameTimes, coin, diamond, soul,
                 wood, ore, strength, maxStrength, todayDiamonBuyStrCount, headIcon, iconEdge, curHeroID,
                 unlockedFunction, lastOnLineTime, loginDayStr)

struct GetHeroInfoResult {
  int32_t heroID = 0, level = 0;
  Text head, neck, chest, finger, foot;
};
GAME_RECORD_JSON(GetHeroInfoResult, heroID, level, head, neck, chest, finger, foot)

struct GetTaskDataResult {
  Text TaskDate;
  // A number, while TaskDate is text; the two cannot be compared directly.
  int64_t LoginWeekDate = 0;
  Text CurrentDayTaskData;
  int32_t CurrentActivity = 0, WeekActivity = 0;
  Text GetDayTaskIds, GetDayRewardTaskIds, GetWeekRewardIds;
};
GAME_RECORD_JSON(GetTaskDataResult, TaskDate, LoginWeekDate, CurrentDayTaskData, CurrentActivity, WeekActivity,
                 GetDayTaskIds, GetDayRewardTaskIds, GetWeekRewardIds)

struct GetTaskRewardResult {
  Text data;
  // Small first letters here, capitals in GetTaskDataResult: making the spelling uniform would
  // change the keys.
  int32_t currentActivity = 0, weekActivity = 0;
};
GAME_RECORD_JSON(GetTaskRewardResult, data, currentActivity, weekActivity)

struct GetGrailInfoClass {
  // The last three share their keys with UpgradeGrailInfoClass, which has them as maps; here they
  // are text that still has to be parsed.
  Text curEquipGrail1, curEquipGrail2, GrailGiftLevelDic, GrailGiftFloorsDic, GrailUpgradeCount;
};
GAME_RECORD_JSON(GetGrailInfoClass, curEquipGrail1, curEquipGrail2, GrailGiftLevelDic, GrailGiftFloorsDic,
                 GrailUpgradeCount)

struct UpgradeGrailInfoClass {
  bool ok = false;
  int64_t soul = 0;
  Text gift;
  // Integer keys here, string keys in the next two, which changes the order of iteration: 2 comes
  // before 10, but "10" before "2".
  std::map<int32_t, int32_t> GrailGiftLevelDic;
  std::map<std::string, int32_t> GrailGiftFloorsDic;
  std::map<std::string, int32_t> GrailUpgradeCount;
};
GAME_RECORD_JSON(UpgradeGrailInfoClass, ok, soul, gift, GrailGiftLevelDic, GrailGiftFloorsDic, GrailUpgradeCount)

struct GetAchievementResult {
  int32_t badgeCount = 0;
  Text achievementValue, achievementCompleted, achievementStoreHasGet;
};
GAME_RECORD_JSON(GetAchievementResult, badgeCount, achievementValue, achievementCompleted, achievementStoreHasGet)

struct GetChapterResult {
  int32_t CurrentLevel = 0, CurrentChapter = 0, CurrentMaxGameLevel = 0;
  // MaxChapter is text although CurrentChapter is a number; convert it before comparing, since as
  // text "10" sorts before "9".
  Text MaxLevelWaveDic, MaxChapter;
};
GAME_RECORD_JSON(GetChapterResult, CurrentLevel, CurrentChapter, CurrentMaxGameLevel, MaxLevelWaveDic, MaxChapter)

struct GetGuideDataResult {
  Text curStep, nextStep, savedStep;
};
GAME_RECORD_JSON(GetGuideDataResult, curStep, nextStep, savedStep)

struct GetEquipDataResult {
  Text equipID;
  int32_t equipped = 0, locked = 0;
  Text name, title;
  int32_t quality = 0, star = 0, gem1 = 0, gem2 = 0;
  Text Icon;
  // The braces give the enum the value 0; without them a fresh record would hold an indeterminate
  // one.
  EnumEquipType type{};
  Text normalProperties, specialProperties;  // JSON array texts

  // A new equipment record (its defaults first) with these values; a property text that does not
  // read as a list of properties is logged as an error and leaves that list empty.
  EquipmentModel TransferEquipmentModel() const;
};
GAME_RECORD_JSON(GetEquipDataResult, equipID, equipped, locked, name, title, quality, star, gem1, gem2, Icon, type,
                 normalProperties, specialProperties)

struct EquipResult {
  // Only this part goes into the converted model; the caller reads ore separately.
  GetEquipDataResult equip;
  int64_t ore = 0;
  EquipmentModel TransferEquipmentModel() const { return equip.TransferEquipmentModel(); }
};
GAME_RECORD_JSON(EquipResult, equip, ore)

struct BuildEquipmnetResult {
  // Two levels deep: the quality, for example, is at equip.equip.quality. The conversion leaves
  // out coolDown and the inner ore.
  EquipResult equip;
  int32_t coolDown = 0;
  EquipmentModel TransferEquipmentModel() const { return equip.TransferEquipmentModel(); }
};
GAME_RECORD_JSON(BuildEquipmnetResult, equip, coolDown)

struct EquipRebuildResult {
  int32_t err = 0;
  Text message;
  // Already a typed list, where GetEquipDataResult carries its properties as text to be parsed
  // again.
  std::vector<NormalProperty> properties;
  int32_t endCount = 0;
};
GAME_RECORD_JSON(EquipRebuildResult, err, message, properties, endCount)

struct MergeGemResult {
  bool ok = false;
  int32_t err = 0;
  Text message;
  Json info = Json::array();  // untyped: the hot-update code reads what it needs
};
GAME_RECORD_JSON(MergeGemResult, ok, err, message, info)

struct LevelUpEquipResult {
  int32_t err = 0;
  Text message;
  int32_t endCost = 0, star = 0;
  // An element can itself be without a value, so check each before use.
  std::vector<Text> deleteArr;
};
GAME_RECORD_JSON(LevelUpEquipResult, err, message, endCost, star, deleteArr)

struct GetItemDataResult {
  int32_t count = 0, itemID = 0, type = 0;
};
GAME_RECORD_JSON(GetItemDataResult, count, itemID, type)

struct GetHomelandDataResult {
  int32_t build = 0, level = 0;
  int64_t lastaccount = 0;
  int32_t hero = 0;
  // The record's one fractional field; a float is exact for whole numbers only up to 16777216, so
  // keep large totals out of it.
  float incoming = 0;
  int32_t usecount = 0, unblocking = 0;
};
GAME_RECORD_JSON(GetHomelandDataResult, build, level, lastaccount, hero, incoming, usecount, unblocking)

struct GetBalckMarketDataResult {
  Text crazyShop, diamondShop;
  int32_t blackMarketRCount = 0;
  int64_t blackMarketRT = 0;
  Text blackMarket;
};
GAME_RECORD_JSON(GetBalckMarketDataResult, crazyShop, diamondShop, blackMarketRCount, blackMarketRT, blackMarket)

struct ShopItem {
  int32_t Index = 0, BuyCount = 0;
};
GAME_RECORD_JSON(ShopItem, Index, BuyCount)

struct BlackMarketBuyResult {
  int32_t itemType = 0, itemID = 0, itemCount = 0, costType = 0;
  // 64-bit here, while the endCount of EquipRebuildResult has 32 bits.
  int64_t endCount = 0;
  Text info;
};
GAME_RECORD_JSON(BlackMarketBuyResult, itemType, itemID, itemCount, costType, endCount, info)

struct BlackMarketRefreshResult {
  // Both fields have the same names and types in GetBalckMarketDataResult, so a refresh can be
  // copied over them there.
  int32_t blackMarketRCount = 0;
  Text blackMarket;
};
GAME_RECORD_JSON(BlackMarketRefreshResult, blackMarketRCount, blackMarket)

struct GetHangupDataResult {
  Text hangUpHeroes;
  int64_t hangUpDealTime = 0, lastUpdateHangupTime = 0;
  Text hangUpReward, fastDayStr;
  int32_t fastCount = 0;
};
GAME_RECORD_JSON(GetHangupDataResult, hangUpHeroes, hangUpDealTime, lastUpdateHangupTime, hangUpReward, fastDayStr,
                 fastCount)

struct HangupRewardResult {
  // As wide as the ore in PlayerInfoResult, so adding a reward to it needs no narrowing.
  int64_t ore = 0, building = 0, ghost = 0;
};
GAME_RECORD_JSON(HangupRewardResult, ore, building, ghost)

}  // namespace Vostrelin::WebRequest::Answers
