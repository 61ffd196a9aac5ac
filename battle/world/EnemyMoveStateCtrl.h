#pragma once
// The movement states of one enemy by id and the current one. Replacing or removing the current
// state keeps it current (it is held shared) until the next change.

#include <memory>
#include <optional>
#include <string>

#include "battle/world/BaseEnemyMoveState.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "support/lang/Box.h"
#include "support/lang/OrderedMap.h"

namespace BrimelFrame {

class EnemyMoveStateCtrl {
 public:
  using StateDic = support::lang::OrderedMap<std::string, std::shared_ptr<BaseEnemyMoveState>>;

  explicit EnemyMoveStateCtrl(std::string enmyName);
  virtual ~EnemyMoveStateCtrl() = default;

  // An id already present is replaced, with a warning.
  void AddState(const std::string& stateId, std::shared_ptr<BaseEnemyMoveState> moveState);
  // A missing id is logged.
  void RemoveState(const std::string& stateId);
  // False for a null or unknown id (the latter with a warning) and when the current state refuses;
  // otherwise the current state exits, the new one enters with (param1, param2, null) and becomes
  // current, also when it was current already.
  bool ChangeState(const std::optional<std::string>& stateid, const support::lang::Box& param1 = {},
                   const support::lang::Box& param2 = {});
  void Update();
  void LateUpdate();

  const StateDic& m_StaticDic() const { return m_stateDic; }
  const std::shared_ptr<BaseEnemyMoveState>& CurrentMoveState() const { return m_currentMoveState; }
  bool CurrentStateIsNull() const { return m_currentMoveState == nullptr; }

  virtual void InitMoveStates(const engine::Ref<engine::Component>& enemy) = 0;

 protected:
  StateDic m_stateDic;
  std::shared_ptr<BaseEnemyMoveState> m_currentMoveState;
  std::string m_enemyName;
};

}  // namespace BrimelFrame
