#include "game/ConfigStoreRecords.h"

#include <array>

#include "game/ConfigLoader.h"
#include "framework/MyDebuger.h"

namespace Vostrelin {
namespace {

template <std::size_t N, class E>
std::string NameOf(const std::array<std::string_view, N>& names, E value) {
  const auto index = static_cast<int32_t>(value);
  if (index >= 0 && static_cast<std::size_t>(index) < N) return std::string(names[static_cast<std::size_t>(index)]);
  return std::to_string(index);
}

constexpr std::array<std::string_view, 5> kGameLevelNames{"normal", "difficult", "demon", "chengxu", "LevelCount"};
constexpr std::array<std::string_view, 4> kRunModelNames{"Normal", "HangUp", "MagicLand", "AlienMaze"};
constexpr std::array<std::string_view, 10> kSpecialPropertyNames{
    "level", "damage", "reduction", "damageBoss", "wild", "shield", "grailCD", "secKill", "getLife", "damageBlock"};

}  // namespace

std::string ToText(GameLevel value) { return NameOf(kGameLevelNames, value); }
std::string ToText(GameRunModel value) { return NameOf(kRunModelNames, value); }
std::string ToText(EnumSpecialProperty value) { return NameOf(kSpecialPropertyNames, value); }

const MazeEnemyInfo* MazeEnemyInfo::GetMazeEnemyLevelInfo(const std::string& enemyType, int32_t averagelevel) {
  const std::vector<MazeEnemyInfo>* rows = ConfigLoader::Instance()->GetMazeEnemyLevelInfoByType(enemyType);
  if (rows == nullptr) return nullptr;  // the store has logged the missing type
  for (const MazeEnemyInfo& row : *rows) {
    if (row.Level == averagelevel) return &row;
  }
  MyDebuger::LogError("GetMazeEnemyLevelInfo can not found " + enemyType + " level " + std::to_string(averagelevel));
  return nullptr;
}

}  // namespace Vostrelin
