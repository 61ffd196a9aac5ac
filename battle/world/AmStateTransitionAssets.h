#pragma once
// The transition records of the role states, a settings asset. The index by state id is built on
// first use from States in order (a later record of one id wins) and never again, so later edits
// of States are not seen.

#include <optional>
#include <string>
#include <vector>

#include "battle/world/StateTransiton.h"
#include "engine/assets/SettingsAsset.h"
#include "support/lang/OrderedMap.h"

class AmStateTransitionAssets : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "AmStateTransitionAssets";

  std::vector<StateTransiton> States;

  const support::lang::OrderedMap<std::string, StateTransiton>& StateTransitionDIc();

 private:
  std::optional<support::lang::OrderedMap<std::string, StateTransiton>> m_statetransitionDic;
};
