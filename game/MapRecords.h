#pragma once
// The map records of the alien maze and of the league battle: a map is an id and a list of cells.
// The hot-update code owns the cells; the scene boxes that show them share them and write their
// positions back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vostrelin {

enum class MazeGroundLight : int32_t { Normal = 0, Gray = 1, Light = 2 };

// The names of the alien-maze cell kinds are the keys of the maze cell descriptions.
enum class MazeGroundType : int32_t {
  Space = 0, Start = 1, Death = 2, End = 3, Fight = 4, DangerFight = 5,
  TreasureBox = 6, GuardHalvorent = 7, DeathHalvorent = 8, Adventurer = 9, DoctorShop = 10
};

enum class LeagueBattleGroundType : int32_t {
  Start = 0, Empty = 1, Decorate = 2, MonsterCamp = 3, Barrier = 4, SecretCastle = 5, MonsterFort = 6,
  Chest = 7, Source = 8, Destination = 9, PipeA = 10, PipeB = 11, PipeC = 12, PipeD = 13, PipeE = 14, PipeF = 15
};

struct AliebMazeBoxData {
  int32_t Id = 0;
  float PosX = 0;
  float PosZ = 0;
  std::string Desc;
  MazeGroundLight Light = MazeGroundLight::Gray;
  MazeGroundType GroundType = MazeGroundType::Space;
  std::string LevelRewards;
  float AttackCoefficient = 0;
  float HpCoefficient = 0;
  float CdCoefficient = 0;
};

struct AliebMazeMap {
  std::string ID;
  std::vector<std::shared_ptr<AliebMazeBoxData>> GroundBoxs;
};

struct LeagueBattleMapData {
  int32_t Id = 0;
  float PosX = 0;
  float PosZ = 0;
  float Angle = 0;
  std::string GroundType;
  LeagueBattleGroundType GroundEnumType = LeagueBattleGroundType::Start;
  std::string Image;
  int32_t CostAction = 0;
  int32_t IsStand = 0;
  int32_t BattleLevelID = 0;
  int32_t PuzzleID = 0;
  std::string Reward;
  std::string Title;
  std::string Info;
  float CampScore = 0;
  std::string TotemID;
  float RefreshTime = 0;
};

struct LeagueBattleMap {
  std::string ID;
  std::vector<std::shared_ptr<LeagueBattleMapData>> GroundBoxs;
};

}  // namespace Vostrelin
