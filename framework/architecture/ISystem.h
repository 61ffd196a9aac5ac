/*
 * Has what a model has, plus access to models and registration for messages, so a system can react
 * to messages as well as send them.
 */
#pragma once

#include "framework/architecture/CapabilityMarks.h"

namespace BrimelFrame {

class ISystem : public virtual IBelongToArchitecture,
                public virtual ICanSetArchitecture,
                public virtual ICanGetModel,
                public virtual ICanGetUtility,
                public virtual ICanSendMsg,
                public virtual ICanRegisterMsg {
 public:
  virtual void Init() = 0;
};

}  // namespace BrimelFrame
