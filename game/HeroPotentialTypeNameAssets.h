#pragma once
// The display names of the hero potential types, a settings asset of the content. The look-up is
// synchronous: it starts the load of the index and answers from the index as it stands, so a look-up
// made before the asset has arrived misses.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "support/lang/OrderedMap.h"

namespace Vostrelin {

enum class ShowStrType : int32_t { Int = 0, Float = 1, Percent = 2 };

struct HeroPotentialTypeName {
  int32_t TypeID = 0;
  std::string CnName;
  std::string NameKey;
  ShowStrType ShowType = ShowStrType::Int;
};

class HeroPotentialTypeNameAssets : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "Vostrelin.HeroPotentialTypeNameAssets";
  static constexpr const char* kPath = "Assets/Configs/HeroGrowUpConfig/Potential/HeroPotentialTypeNameAssets.asset";
  using Index = support::lang::OrderedMap<int32_t, HeroPotentialTypeName>;

  static HeroPotentialTypeName GetPotentialTypeNameInfo(int32_t typeId);
  // The index in its current state, its load started when it has not been.
  static const Index& mHeroPotentialTypeNameDic();


 private:
  friend struct HeroPotentialTypeNameFields;
  static engine::tasks::Task<void> FillIndex();

  std::vector<HeroPotentialTypeName> heroPotentialTypeNames;

  static inline std::optional<Index> m_heroPotentialTypeNameDic;
};

}  // namespace Vostrelin
