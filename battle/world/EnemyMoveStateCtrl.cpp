/*
 * Keeps an enemy's movement states by id and drives the current one. ChangeState selects it, then
 * Update and LateUpdate forward to its Act and LateAct; before the first successful change both do
 * nothing.
 */
#include "battle/world/EnemyMoveStateCtrl.h"

#include <utility>

#include "framework/MyDebuger.h"
#include "support/lang/Format.h"

namespace BrimelFrame {

EnemyMoveStateCtrl::EnemyMoveStateCtrl(std::string enmyName) : m_enemyName(std::move(enmyName)) {}

void EnemyMoveStateCtrl::AddState(const std::string& stateId, std::shared_ptr<BaseEnemyMoveState> moveState) {
  if (m_stateDic.contains(stateId)) {
    MyDebuger::LogWarning(support::lang::Format("{0} 状态{1} 已经存在", m_enemyName, stateId));
  }
  m_stateDic.set(stateId, std::move(moveState));
}

void EnemyMoveStateCtrl::RemoveState(const std::string& stateId) {
  if (!m_stateDic.erase(stateId)) MyDebuger::LogError(support::lang::Format("状态{0} 不存在", stateId));
}

bool EnemyMoveStateCtrl::ChangeState(const std::optional<std::string>& stateid, const support::lang::Box& param1,
                                     const support::lang::Box& param2) {
  if (!stateid) return false;
  const std::shared_ptr<BaseEnemyMoveState>* found = m_stateDic.tryGet(*stateid);
  if (!found) {
    MyDebuger::LogWarning(support::lang::Format("{0} 未找到状态:{1}", m_enemyName, *stateid));
    return false;
  }
  // Held here: the handlers may change the dictionary.
  const std::shared_ptr<BaseEnemyMoveState> next = *found;
  // With no current state there is nobody to refuse, so the first change needs only a known id.
  if (m_currentMoveState && !m_currentMoveState->CanTransition(*stateid)) return false;
  if (const std::shared_ptr<BaseEnemyMoveState> old = m_currentMoveState) old->onExit();
  if (next) next->OnEnter(param1, param2, {});
  // Assigned last, so CurrentMoveState() still gives the old state during onExit and OnEnter. A
  // null state stored under the id leaves no current state.
  m_currentMoveState = next;
  return true;
}

void EnemyMoveStateCtrl::Update() {
  // The local copy keeps the state alive if Act changes the current state.
  if (const std::shared_ptr<BaseEnemyMoveState> current = m_currentMoveState) current->Act();
}

void EnemyMoveStateCtrl::LateUpdate() {
  if (const std::shared_ptr<BaseEnemyMoveState> current = m_currentMoveState) current->LateAct();
}

}  // namespace BrimelFrame
