/*
 * Stores a command's architecture pointer and routes Execute to OnExecute, which the concrete
 * command supplies.
 */
#pragma once

#include "framework/architecture/ICommand.h"

namespace BrimelFrame {

class AbstractCommand : public virtual ICommand {
 public:
  void Execute(const support::lang::Box& arg1, const support::lang::Box& arg2,
               const support::lang::Box& arg3) override {
    OnExecute(arg1, arg2, arg3);
  }
  IArchitecture* Architecture() const override { return m_architecture; }
  void SetArchitecture(IArchitecture* architecture) override { m_architecture = architecture; }
  virtual void OnExecute(const support::lang::Box& arg1, const support::lang::Box& arg2,
                         const support::lang::Box& arg3) = 0;

 private:
  // Not owned. Stays null until SetArchitecture, which sending a command by type calls before
  // Execute.
  IArchitecture* m_architecture = nullptr;
};

}  // namespace BrimelFrame
