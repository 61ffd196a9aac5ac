/*
 * Fixes the number of each enumerator and declares, for each enumeration, the EnumEntries overload
 * that gives its name table to the templates in EnumNames.h. A new enumeration needs both parts
 * before its values can be printed or parsed by name.
 */
#pragma once
// The enumerations shared by the meta-game and battle data (32-bit values, as the servers send them).

#include <array>
#include <cstdint>
#include <span>

#include "game/EnumNames.h"

namespace Vostrelin {

// LevelCount is one past the last level, 3 + 1 = 4, and is written by hand, so a level added
// before it must move it up.
enum class GameLevel : int32_t { normal = 0, difficult = 1, demon = 2, chengxu = 3, LevelCount = 4 };
enum class GameRunModel : int32_t { Normal = 0, HangUp = 1, MagicLand = 2, AlienMaze = 3 };
enum class LoginState : int32_t { Logining = 0, Login = 1, Logout = 2 };
enum class GameState : int32_t { GameStart = 0, GamePause = 1, GameOver = 2, Clearing = 3, EditorRun = 4 };
enum class NetWorkEnviorment : int32_t { LocalPrototypes = 0, LocalServer = 1, FarServer = 2 };
enum class NetWorkType : int32_t { TCP = 0 };
enum class EnumEquipType : int32_t { head = 0, neck = 1, chest = 2, finger = 3, foot = 4 };
enum class EnumNormalProperty : int32_t { atk = 0, str = 1, agi = 2, lck = 3, cri = 4, rec = 5 };
enum class EnumSpecialProperty : int32_t {
  level = 0, damage = 1, reduction = 2, damageBoss = 3, wild = 4,
  shield = 5, grailCD = 6, secKill = 7, getLife = 8, damageBlock = 9,
};

// These must stay in the namespace of the enumerations: the templates are defined before them and
// find them by argument-dependent lookup on E{}.
std::span<const EnumEntry<GameLevel>> EnumEntries(GameLevel);
std::span<const EnumEntry<GameRunModel>> EnumEntries(GameRunModel);
std::span<const EnumEntry<LoginState>> EnumEntries(LoginState);
std::span<const EnumEntry<GameState>> EnumEntries(GameState);
std::span<const EnumEntry<NetWorkEnviorment>> EnumEntries(NetWorkEnviorment);
std::span<const EnumEntry<NetWorkType>> EnumEntries(NetWorkType);
std::span<const EnumEntry<EnumEquipType>> EnumEntries(EnumEquipType);
std::span<const EnumEntry<EnumNormalProperty>> EnumEntries(EnumNormalProperty);
std::span<const EnumEntry<EnumSpecialProperty>> EnumEntries(EnumSpecialProperty);

}  // namespace Vostrelin
