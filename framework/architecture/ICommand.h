/*
 * A piece of work started through Execute, which takes three boxed arguments and returns nothing.
 * The inherited capabilities let it reach models, systems and utilities while it runs.
 */
#pragma once

#include "framework/architecture/CapabilityMarks.h"
#include "support/lang/Box.h"

namespace BrimelFrame {

class ICommand : public virtual IBelongToArchitecture,
                 public virtual ICanSetArchitecture,
                 public virtual ICanGetModel,
                 public virtual ICanGetSystem,
                 public virtual ICanGetUtility {
 public:
  virtual void Execute(const support::lang::Box& arg1, const support::lang::Box& arg2,
                       const support::lang::Box& arg3) = 0;
};

}  // namespace BrimelFrame
