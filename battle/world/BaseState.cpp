/*
 * CanTransition answers from the configuration record alone: CanTranSitionAll overrides the list,
 * and without it an empty list refuses every target, the state's own id included.
 */
#include "battle/world/BaseState.h"

#include <algorithm>
#include <utility>

namespace BrimelFrame {

BaseState::BaseState(engine::Ref<ComponentSimplify> statecontroller, StateTransiton stateId)
    : m_StateId(std::move(stateId)), m_role(std::move(statecontroller)) {}

bool BaseState::CanTransition(const std::string& transition) const {
  if (m_StateId.CanTranSitionAll) return true;
  const auto& targets = m_StateId.CanTransitonStates;
  return std::find(targets.begin(), targets.end(), transition) != targets.end();
}

}  // namespace BrimelFrame
