#pragma once
// The game data rows and enumerations the configuration store keeps and answers with. Field names
// are the keys of the game's JSON tables.

#include <cstdint>
#include <string>
#include <string_view>

namespace Vostrelin {

enum class GameLevel : int32_t { normal = 0, difficult = 1, demon = 2, chengxu = 3, LevelCount = 4 };
enum class GameRunModel : int32_t { Normal = 0, HangUp = 1, MagicLand = 2, AlienMaze = 3 };
enum class EnumEquipType : int32_t { head = 0, neck = 1, chest = 2, finger = 3, foot = 4 };
enum class EnumNormalProperty : int32_t { atk = 0, str = 1, agi = 2, lck = 3, cri = 4, rec = 5 };
enum class EnumSpecialProperty : int32_t {
  level = 0, damage = 1, reduction = 2, damageBoss = 3, wild = 4,
  shield = 5, grailCD = 6, secKill = 7, getLife = 8, damageBlock = 9
};

// Enumerator names as they enter log texts; a value outside the enumeration prints as its number.
std::string ToText(GameLevel value);
std::string ToText(GameRunModel value);
std::string ToText(EnumSpecialProperty value);

struct LevelModel {
  int32_t WaveID = 1001;
  std::string Name;
  int32_t Blessing = 1;
  std::string LevelRewards;
  float AttackParam = 0;
  float HpParam = 0;
  std::string Monsters;
  std::string Avengers;
  std::string ChapterIcon;
  int32_t Chapters = 1;
  int32_t theme = 1;
};

struct HangUpLevelModel {
  int32_t ID = 1001;
  int32_t Num = 1;
  std::string Name;
  int32_t theme = 1;
  int32_t Chapters = 0;
  float BuidingRate = 0;
  float OreRate = 0;
  float GhostAdd = 0;
  std::string Monsters;
  std::string Avengers;
};

struct LevelRewardConfig {
  std::string name;
  int32_t type = 0;
  int32_t quality = 0;
  std::string desc;
};

struct ItemQuality {
  std::string name;
  int32_t type = 0;
  int32_t quality = 0;
  std::string desc;
};

struct EnemyModel {
  int64_t EnemyId = 1001;
  std::string EnemyName;
  std::string EnemyType;
  int32_t IsBoss = 0;
  float Attack = 0;
  float Hp = 0;
  std::string Skills;
  std::string SecondSkills;
};

struct EnemySkillModel {
  int64_t SkillID = 0;
  std::string SkillName;
  float During = 0;
  float Speed = 10;
  float Cd = 1;
};

struct PlayerSkillModel {
  int32_t SkillID = 40001;
  std::string SkillName;
};

struct TianFuModel {
  int32_t ID = 0;
  std::string Name;
  std::string Desc;
  int32_t Type = 0;
  int32_t MaxLevel = 0;
  std::string Equation;
};

struct GodEquipModel {
  int32_t ID = 0;
  std::string Name;
  int32_t MaxLevel = 0;
  std::string TianFuInfo;
};

struct MazeEnemyInfo {
  int32_t Level = 0;
  std::string Enemytype;
  int64_t Attack = 0;
  float Hp = 0;

  // The row of one level of an enemy type, from the configuration store; null when there is none.
  static const MazeEnemyInfo* GetMazeEnemyLevelInfo(const std::string& enemyType, int32_t averagelevel);
};

struct MazeHeroMonsterLevel {
  int32_t HeroLevel = 0;
  int32_t MonsterLevel = 0;
};

struct EquipQuality {
  float Rate = 0;
  int32_t Quality = 0;
  int32_t Normal = 0;
  int32_t Special = 0;
  int32_t Price = 0;
};

struct EquipTitle {
  int32_t Quality = 0;
  std::string Title;
};

struct EquipName {
  EnumEquipType type = EnumEquipType::head;
  std::string Name;
  std::string Icon;
  EnumEquipType Type = EnumEquipType::head;
};

// The range rows of the equipment properties (named _NormalProperty and _SpecialProperty in the game's
// tables; a leading underscore before a capital is reserved in C++).
struct NormalPropertyRange {
  EnumNormalProperty type = EnumNormalProperty::atk;
  std::string Des;
  float Min = 0;
  float Max = 0;
};

struct SpecialPropertyRange {
  EnumSpecialProperty type = EnumSpecialProperty::level;
  std::string Des;
  float Min = 0;
  float Max = 0;
};

}  // namespace Vostrelin
