#pragma once
// A movement state of an enemy, made by the rules; the controller holds its states shared, so a
// state removed or replaced while current stays valid until the controller lets it go.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/ComponentSimplify.h"
#include "support/lang/Box.h"

namespace BrimelFrame {

class BaseEnemyMoveState {
 public:
  // The enemy's transform is taken now; a missing enemy leaves it empty.
  BaseEnemyMoveState(engine::Ref<ComponentSimplify> enemy, std::string stateId);
  virtual ~BaseEnemyMoveState() = default;

  const std::string& m_StateId() const { return m_StateId_; }
  void ReflashMoveSpeed(float movespeed) { m_mSpeed = movespeed; }

  virtual bool CanTransition(const std::string& transition);
  virtual void OnEnter(const support::lang::Box& param1, const support::lang::Box& param2 = {},
                       const support::lang::Box& param3 = {}) = 0;
  virtual void Act() = 0;
  virtual void LateAct() = 0;
  virtual void onExit() = 0;
  virtual void UpdateTransition() = 0;

 protected:
  engine::Ref<ComponentSimplify> m_enemy;
  engine::Ref<engine::Transform> m_ts;
  float m_mSpeed = 0;

 private:
  std::string m_StateId_;
};

}  // namespace BrimelFrame
