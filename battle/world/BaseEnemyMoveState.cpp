/*
 * Binds a movement state to its enemy and gives derived states a default answer to transition
 * requests.
 */
#include "battle/world/BaseEnemyMoveState.h"

#include <utility>

namespace BrimelFrame {

BaseEnemyMoveState::BaseEnemyMoveState(engine::Ref<ComponentSimplify> enemy, std::string stateId)
    : m_enemy(std::move(enemy)), m_StateId_(std::move(stateId)) {
  if (const ComponentSimplify* live = m_enemy.Get(); live && live->sceneObject()) m_ts = live->transform();
}

// Permits every transition; a state with conditions overrides it.
bool BaseEnemyMoveState::CanTransition(const std::string&) { return true; }

}  // namespace BrimelFrame
