/*
 * Plain rows whose defaults stand until a value is set. Text tells an absent string from an empty
 * one: the two level rows start with present empty strings, while the reward and quality rows
 * start with no value, so their readers must test before dereferencing.
 */
#pragma once
// Rows of the level tables.

#include <cstdint>
#include <optional>
#include <string>

#include "game/RecordJson.h"

namespace Vostrelin {

using Text = std::optional<std::string>;

struct LevelModel {
  int32_t WaveID = 1001;
  Text Name = std::string();
  int32_t Blessing = 1;
  Text LevelRewards = std::string();
  float AttackParam = 0;
  float HpParam = 0;
  Text Monsters = std::string();
  Text Avengers = std::string();
  Text ChapterIcon = std::string();
  int32_t Chapters = 1;
  int32_t theme = 1;
};
// The list repeats the struct's fields by name, so a field added to the struct must be added here
// as well to be part of the JSON form.
GAME_RECORD_JSON(LevelModel, WaveID, Name, Blessing, LevelRewards, AttackParam, HpParam, Monsters, Avengers,
                 ChapterIcon, Chapters, theme)

// An idle-play level.
struct HangUpLevelModel {
  int32_t ID = 1001;
  int32_t Num = 1;
  Text Name = std::string();
  int32_t theme = 1;
  int32_t Chapters = 0;
  float BuidingRate = 0;
  float OreRate = 0;
  float GhostAdd = 0;
  Text Monsters = std::string();
  Text Avengers = std::string();
};
GAME_RECORD_JSON(HangUpLevelModel, ID, Num, Name, theme, Chapters, BuidingRate, OreRate, GhostAdd, Monsters,
                 Avengers)

struct LevelRewardConfig {
  // Starts without a value, unlike the level names above; dereferencing it untested is undefined.
  Text name;
  int32_t type = 0;
  int32_t quality = 0;
  Text desc;
};
GAME_RECORD_JSON(LevelRewardConfig, name, type, quality, desc)

// The same fields as a reward row, kept apart because it is never read from JSON.
struct ItemQuality {
  Text name;
  int32_t type = 0;
  int32_t quality = 0;
  Text desc;
};

}  // namespace Vostrelin
