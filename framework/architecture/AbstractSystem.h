/*
 * Keeps a system's architecture pointer and forwards Init to OnInit, which may rely on models
 * registered alongside it being initialised first.
 */
#pragma once

#include "framework/architecture/ISystem.h"

namespace BrimelFrame {

class AbstractSystem : public virtual ISystem {
 public:
  void Init() override { OnInit(); }
  IArchitecture* Architecture() const override { return m_architecture; }
  void SetArchitecture(IArchitecture* architecture) override { m_architecture = architecture; }
  virtual void OnInit() = 0;

 private:
  IArchitecture* m_architecture = nullptr;
};

}  // namespace BrimelFrame
