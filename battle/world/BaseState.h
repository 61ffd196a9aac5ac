#pragma once
// A role or animation state whose allowed transitions come from its configuration record.

#include <string>

#include "battle/world/StateTransiton.h"
#include "engine/core/Ref.h"
#include "framework/ComponentSimplify.h"
#include "support/lang/Box.h"

namespace BrimelFrame {

class BaseState {
 public:
  BaseState(engine::Ref<ComponentSimplify> statecontroller, StateTransiton stateId);
  virtual ~BaseState() = default;

  const std::string& StateID() const { return m_StateId.StateId; }
  // True for a state that may go anywhere, else whether the target is listed.
  bool CanTransition(const std::string& transition) const;

  virtual void OnEnter(const support::lang::Box& param1, const support::lang::Box& param2 = {},
                       const support::lang::Box& param3 = {}) = 0;
  virtual void Act() = 0;
  virtual void LateAct() = 0;
  virtual void onExit() = 0;
  virtual void UpdateTransition() = 0;

 protected:
  StateTransiton m_StateId;
  engine::Ref<ComponentSimplify> m_role;
};

}  // namespace BrimelFrame
