/*
 * Keeps a model's architecture pointer and forwards Init to OnInit; registration sets the pointer
 * first, so OnInit may use it.
 */
#pragma once

#include "framework/architecture/IModel.h"

namespace BrimelFrame {

class AbstractModel : public virtual IModel {
 public:
  void Init() override { OnInit(); }
  IArchitecture* Architecture() const override { return m_architecture; }
  void SetArchitecture(IArchitecture* architecture) override { m_architecture = architecture; }

 protected:
  virtual void OnInit() = 0;

 private:
  IArchitecture* m_architecture = nullptr;
};

}  // namespace BrimelFrame
