/*
 * Serves transition records by StateId from a map that IndexOnce keeps in m_statetransitionDic.
 */
#include "battle/world/AmStateTransitionAssets.h"

#include "battle/world/IndexOnce.h"

const support::lang::OrderedMap<std::string, StateTransiton>& AmStateTransitionAssets::StateTransitionDIc() {
  return IndexOnce(m_statetransitionDic, States, [](const StateTransiton& record) { return record.StateId; });
}
