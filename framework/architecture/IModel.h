/*
 * A model can get utilities and send messages, but unlike ISystem it lists neither ICanGetModel
 * nor ICanRegisterMsg.
 */
#pragma once

#include "framework/architecture/CapabilityMarks.h"

namespace BrimelFrame {

class IModel : public virtual IBelongToArchitecture,
               public virtual ICanSetArchitecture,
               public virtual ICanGetUtility,
               public virtual ICanSendMsg {
 public:
  virtual void Init() = 0;
};

}  // namespace BrimelFrame
