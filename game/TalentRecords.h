#pragma once
// Rows of the talent and grail tables, and the per-attribute sum of talent bonuses.

#include <cstdint>
#include <string>

#include "game/RecordJson.h"

namespace Vostrelin {

// One talent: Type names the attribute it raises (1..13), Equation is an arithmetic expression of
// the talent level, written "{0}".
struct TianFuModel {
  int32_t ID = 0;
  std::string Name;
  std::string Desc;
  int32_t Type = 0;
  int32_t MaxLevel = 0;
  std::string Equation;
  std::string Image;
  int32_t IsBig = 0;
  int32_t Angle = 0;
  int32_t Distance = 0;
};
GAME_RECORD_JSON(TianFuModel, ID, Name, Desc, Type, MaxLevel, Equation, Image, IsBig, Angle, Distance)

// The talent bonuses summed per attribute.
struct TianFuAddProperInfo {
  float Attack = 0;
  float AttackSpeed = 0;
  float CriticalRate = 0;
  float CriticalAttack = 0;
  float Hp = 0;
  float ReduceAttack = 0;
  float DefenceAttack = 0;
  float EnergyRecover = 0;
  float BossAttack = 0;
  float MoHunGet = 0;
  float ContinueAttack = 0;
  float CoinReward = 0;
  float AddAttack = 0;

  void ClearData() { *this = TianFuAddProperInfo(); }
  // The attribute a talent type raises; null for a type outside 1..13.
  float* AttributeOfType(int32_t type);
};

// One level of a grail (a type's rows are its levels from 1 up); TianFuInfo lists the ids of the
// grail's talents, separated by "|".
struct GodEquipModel {
  int32_t ID = 0;
  std::string Name;
  std::string SkillType;
  std::string Desc;
  int32_t MaxLevel = 0;
  int32_t TakeEnergy = 0;
  int32_t FirstColdTime = 0;
  int32_t ColdTime = 0;
  std::string Param1Desc;
  float Param1 = 0;
  std::string Param2Desc;
  float Param2 = 0;
  std::string Param3Desc;
  float Param3 = 0;
  std::string Param4Desc;
  float Param4 = 0;
  std::string Param5Desc;
  float Param5 = 0;
  std::string TianFuInfo;

  // The grail's level: the lowest of the player's levels of its talents; 0 for an empty type or a
  // grail without talents. A type without rows raises KeyNotFoundError.
  static int32_t GetGrailLevel(const std::string& type);
  // The parameter text with the level as "{0}" when it holds a "{".
  static std::string GetGodEquipParamStr(const std::string& param, int32_t level);
  // Looks up the grail's first level and its talents, so the store logs what is missing; never
  // upgradable yet.
  static bool CheckUpgradable(const std::string& type);

  // Every field but SkillType and the parameter descriptions, which stay this row's own.
  void CopyData(const GodEquipModel& other);
};
GAME_RECORD_JSON(GodEquipModel, ID, Name, SkillType, Desc, MaxLevel, TakeEnergy, FirstColdTime, ColdTime, Param1Desc,
                 Param1, Param2Desc, Param2, Param3Desc, Param3, Param4Desc, Param4, Param5Desc, Param5, TianFuInfo)

}  // namespace Vostrelin
