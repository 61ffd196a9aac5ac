#pragma once
// Rows of the battle tables: enemies, their skills, the player's skills, spawn lines and maze levels.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/RecordJson.h"

namespace Vostrelin {

struct EnemyModel {
  int64_t EnemyId = 1001;
  std::optional<std::string> EnemyName = std::string();
  std::optional<std::string> EnemyType = std::string();
  int32_t IsBoss = 0;
  float Attack = 0;
  float ReduceAttack = 0;
  float DefenceAttack = 0;
  float ScalFactor = 1;
  float Hp = 0;
  int32_t MoveType = 0;
  float MaxMoveSpeed = 8;
  float MinMoveSpeed = 5;
  float MuNaiYiSkillPercent = 0;
  float ShowSpeed = 0;
  float MoveDrCt = 30;
  float MoveSpCt = 3;
  std::optional<std::string> Skills = std::string();
  std::optional<std::string> SecondSkills = std::string();
  std::optional<std::string> Params;

  // Every field of the source except ScalFactor, which stays this row's own.
  void CopyData(const EnemyModel& source);
};
GAME_RECORD_JSON(EnemyModel, EnemyId, EnemyName, EnemyType, IsBoss, Attack, ReduceAttack, DefenceAttack, ScalFactor,
                 Hp, MoveType, MaxMoveSpeed, MinMoveSpeed, MuNaiYiSkillPercent, ShowSpeed, MoveDrCt, MoveSpCt, Skills,
                 SecondSkills, Params)

struct EnemySkillModel {
  int64_t SkillID = 0;
  std::optional<std::string> SkillName = std::string();
  std::optional<std::string> SkillDesc = std::string();
  int32_t SkillOrder = 0;
  int32_t SkillType = 0;
  float During = 0;
  float sCdStartView = 0;
  float Speed = 10;
  float FirstCd = 1;
  float Cd = 1;
  float AttackFactor = 1;
  float SkillDuring = 0;
  int32_t SkillNum = 0;
  float SkillInternal = 0.1f;
  float EnemyMoveSpeed = 0;
  float SkillAngleSpeed = 0;
  float SkillMoveSpeed = 0;
  float SkillRestTime = 0;
  float FollowTime = 0;
  int32_t SkillTimes = 1;
  int32_t TargetIsPlayer = 0;
  float AttackRange = 0;
  float AttackMiddleRange = 0;
  float AttackMinRange = 0;
  std::optional<std::string> AttackEffect = std::string();
  std::optional<std::string> AttackAudio = std::string();

  // Every field except AttackMiddleRange and AttackMinRange.
  void CopyData(const EnemySkillModel& source);

  // A zero Speed gives an infinite or NaN duration, which the battle code tolerates.
  float SkillAmDuring() const { return During / Speed; }
  float SkillCD() const { return Cd < 0 ? Cd : Cd + During / Speed; }
  float SkillFirstCD() const { return FirstCd < 0 ? FirstCd : FirstCd + During / Speed; }

  // A skill list is "id[,weight]|id[,weight]|...", weights in percent. A weighted pick by a draw r in
  // [0, 100) from the shared random source; the first entry's id when no running sum exceeds r; 0 and
  // an error for an empty list.
  static int64_t GetRandomSkill(const std::optional<std::string>& skills, int64_t enemyid);
  // The ids of every entry, empty ones skipped.
  static std::vector<int64_t> GetAllSkillId(const std::optional<std::string>& skills);
};
GAME_RECORD_JSON(EnemySkillModel, SkillID, SkillName, SkillDesc, SkillOrder, SkillType, During, sCdStartView, Speed,
                 FirstCd, Cd, AttackFactor, SkillDuring, SkillNum, SkillInternal, EnemyMoveSpeed, SkillAngleSpeed,
                 SkillMoveSpeed, SkillRestTime, FollowTime, SkillTimes, TargetIsPlayer, AttackRange,
                 AttackMiddleRange, AttackMinRange, AttackEffect, AttackAudio)

struct PlayerSkillModel {
  int32_t SkillID = 40001;
  std::optional<std::string> SkillName = std::string();
  std::optional<std::string> SkillDesc = std::string();
  int32_t SkillOrder = 0;
  int32_t SkillType = 0;
  float Speed = 0;
  float During = 3;
  float SkillDuring = -1;
  float SkillAttackInternal = -1;
  float EnergyTake = 10;
  float AttackFactor = 0;
  float HpReducePercent = 0;
  float Cd = 0.5f;
  float param2 = 10;
  float param3 = 0;
  int32_t param4 = 0;
  float AttackRange = 0;
  float CollisionStrength = 0;
  std::optional<std::string> AttackEffect = std::string();
  std::optional<std::string> AttackAudio = std::string();

  // Every field except HpReducePercent.
  void CopyData(const PlayerSkillModel& source);
};
GAME_RECORD_JSON(PlayerSkillModel, SkillID, SkillName, SkillDesc, SkillOrder, SkillType, Speed, During, SkillDuring,
                 SkillAttackInternal, EnergyTake, AttackFactor, HpReducePercent, Cd, param2, param3, param4,
                 AttackRange, CollisionStrength, AttackEffect, AttackAudio)

// One parsed spawn line.
struct EnemyBirthAnalizeInfo {
  int32_t type = 0;
  int32_t enemyId = 0;
  int32_t birthpos = 0;
  float birthposx = 0;
  float birthposz = 0;
  float timer = 0;
};

// Alien-maze enemy strength by level.
struct MazeEnemyInfo {
  int32_t Level = 0;
  std::optional<std::string> Enemytype;
  int64_t Attack = 0;
  float Hp = 0;

  // The row of one level of an enemy type, from the configuration store; null when there is none.
  static const MazeEnemyInfo* GetMazeEnemyLevelInfo(const std::string& enemyType, int32_t averagelevel);
};
GAME_RECORD_JSON(MazeEnemyInfo, Level, Enemytype, Attack, Hp)

struct MazeHeroMonsterLevel {
  int32_t HeroLevel = 0;
  int32_t MonsterLevel = 0;
};
GAME_RECORD_JSON(MazeHeroMonsterLevel, HeroLevel, MonsterLevel)

}  // namespace Vostrelin
