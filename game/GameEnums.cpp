/*
 * Holds one constant name table for each enumeration and hands it out through the EnumEntries
 * overloads. EnumName and TryParseEnum pick the overload by the argument's type, then scan the
 * span from the front, one comparing values and the other names. Adding an enumerator therefore
 * takes a new entry here as well, or it prints as its number and its name does not parse.
 */
#include "game/GameEnums.h"

namespace Vostrelin {
namespace {

// N must equal the number of entries written: a larger N still compiles and pads the table with
// nameless entries of value 0, while a smaller one fails to compile. In the tables below the outer
// braces belong to std::array, the next to the array inside it and the innermost to each entry.
template <class E, std::size_t N>
using Table = std::array<EnumEntry<E>, N>;

// Names match by exact case, so normal parses to 0 here while Normal, the spelling used by the run
// models, is not found. LevelCount is an ordinary entry: 4 prints as LevelCount, and 5 prints as
// 5.
constexpr Table<GameLevel, 5> kGameLevel{{{"normal", GameLevel::normal},
                                          {"difficult", GameLevel::difficult},
                                          {"demon", GameLevel::demon},
                                          {"chengxu", GameLevel::chengxu},
                                          {"LevelCount", GameLevel::LevelCount}}};
constexpr Table<GameRunModel, 4> kGameRunModel{{{"Normal", GameRunModel::Normal},
                                                {"HangUp", GameRunModel::HangUp},
                                                {"MagicLand", GameRunModel::MagicLand},
                                                {"AlienMaze", GameRunModel::AlienMaze}}};
constexpr Table<LoginState, 3> kLoginState{
    {{"Logining", LoginState::Logining}, {"Login", LoginState::Login}, {"Logout", LoginState::Logout}}};
constexpr Table<GameState, 5> kGameState{{{"GameStart", GameState::GameStart},
                                          {"GamePause", GameState::GamePause},
                                          {"GameOver", GameState::GameOver},
                                          {"Clearing", GameState::Clearing},
                                          {"EditorRun", GameState::EditorRun}}};
constexpr Table<NetWorkEnviorment, 3> kNetWorkEnviorment{{{"LocalPrototypes", NetWorkEnviorment::LocalPrototypes},
                                                          {"LocalServer", NetWorkEnviorment::LocalServer},
                                                          {"FarServer", NetWorkEnviorment::FarServer}}};
constexpr Table<NetWorkType, 1> kNetWorkType{{{"TCP", NetWorkType::TCP}}};
constexpr Table<EnumEquipType, 5> kEnumEquipType{{{"head", EnumEquipType::head},
                                                  {"neck", EnumEquipType::neck},
                                                  {"chest", EnumEquipType::chest},
                                                  {"finger", EnumEquipType::finger},
                                                  {"foot", EnumEquipType::foot}}};
// Range rows name their kind by these spellings: a Type of cri goes through SetType and ParseEnum
// and comes out as 4, while CRI raises ArgumentError.
constexpr Table<EnumNormalProperty, 6> kEnumNormalProperty{{{"atk", EnumNormalProperty::atk},
                                                            {"str", EnumNormalProperty::str},
                                                            {"agi", EnumNormalProperty::agi},
                                                            {"lck", EnumNormalProperty::lck},
                                                            {"cri", EnumNormalProperty::cri},
                                                            {"rec", EnumNormalProperty::rec}}};
// Also serves ToText for log texts: 6 prints as grailCD, and 10, being past the last entry, prints
// as 10.
constexpr Table<EnumSpecialProperty, 10> kEnumSpecialProperty{{{"level", EnumSpecialProperty::level},
                                                                {"damage", EnumSpecialProperty::damage},
                                                                {"reduction", EnumSpecialProperty::reduction},
                                                                {"damageBoss", EnumSpecialProperty::damageBoss},
                                                                {"wild", EnumSpecialProperty::wild},
                                                                {"shield", EnumSpecialProperty::shield},
                                                                {"grailCD", EnumSpecialProperty::grailCD},
                                                                {"secKill", EnumSpecialProperty::secKill},
                                                                {"getLife", EnumSpecialProperty::getLife},
                                                                {"damageBlock", EnumSpecialProperty::damageBlock}}};

}  // namespace

// The parameter is unnamed because only its type matters: callers pass E{} to select the overload.
// The span is a view without a copy, and it stays valid for the whole run since the tables have
// static storage.
std::span<const EnumEntry<GameLevel>> EnumEntries(GameLevel) { return kGameLevel; }
std::span<const EnumEntry<GameRunModel>> EnumEntries(GameRunModel) { return kGameRunModel; }
std::span<const EnumEntry<LoginState>> EnumEntries(LoginState) { return kLoginState; }
std::span<const EnumEntry<GameState>> EnumEntries(GameState) { return kGameState; }
std::span<const EnumEntry<NetWorkEnviorment>> EnumEntries(NetWorkEnviorment) { return kNetWorkEnviorment; }
std::span<const EnumEntry<NetWorkType>> EnumEntries(NetWorkType) { return kNetWorkType; }
std::span<const EnumEntry<EnumEquipType>> EnumEntries(EnumEquipType) { return kEnumEquipType; }
std::span<const EnumEntry<EnumNormalProperty>> EnumEntries(EnumNormalProperty) { return kEnumNormalProperty; }
std::span<const EnumEntry<EnumSpecialProperty>> EnumEntries(EnumSpecialProperty) { return kEnumSpecialProperty; }

}  // namespace Vostrelin
