#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ConfigLoader.h"
#include "game/PlayerRecordSource.h"
#include "game/TalentRecords.h"
#include "game/TextSplit.h"
#include "support/lang/Exceptions.h"
#include "support/lang/Format.h"
#include "support/lang/NumberParse.h"

namespace Vostrelin {

namespace {

// The talent ids of a grail row; an empty list gives none, while a piece that is no number raises
// FormatError as the table's reader does.
std::vector<int32_t> TalentIds(std::string_view tianFuInfo) {
  std::vector<int32_t> ids;
  if (tianFuInfo.empty()) return ids;
  for (std::string_view piece : SplitText(tianFuInfo, '|')) ids.push_back(support::lang::ParseInt(piece));
  return ids;
}

}  // namespace

int32_t GodEquipModel::GetGrailLevel(const std::string& type) {
  if (type.empty()) return 0;
  ConfigLoader& store = *ConfigLoader::Instance();
  const std::vector<GodEquipModel>& levels = store.GodEquipConfigs().at(type);
  if (levels.empty()) {
    throw support::lang::ArgumentOutOfRangeError(
        "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter 'index')");
  }
  std::optional<int32_t> lowest;
  for (int32_t talentId : TalentIds(levels.front().TianFuInfo)) {
    // The store logs a talent it lacks; the player's level still counts (0 when absent).
    store.GetTianFuConfigInfo(talentId);
    const int32_t level = PlayerRecordSource::TalentLevel(talentId);
    lowest = lowest ? std::min(*lowest, level) : level;
  }
  return lowest.value_or(0);
}

bool GodEquipModel::CheckUpgradable(const std::string& type) {
  const ConfigLoader& store = *ConfigLoader::Instance();
  const GodEquipModel* first = store.GetGodEquipConfigInfoByLevel(type, 1);
  if (first == nullptr) return false;
  for (int32_t talentId : TalentIds(first->TianFuInfo)) store.GetTianFuConfigInfo(talentId);
  return false;
}

}  // namespace Vostrelin
