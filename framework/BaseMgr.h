#pragma once
// Base of the manager components. The environment controller publishes its run environment when it
// wakes; every manager, when it starts, runs the hook of the published environment (Developing until
// a controller woke; the last controller to wake wins).

#include <cstdint>

#include "framework/ComponentSimplify.h"
#include "framework/Enviormnet.h"

namespace BrimelFrame {

class BaseMgr : public ComponentSimplify {
 public:
  // Set in the scene.
  Enviormnet m_Enviorment = Enviormnet::Developing;
  bool m_IsEnviormentCtr = false;

  static Enviormnet SharedEnviorment() { return s_shareEnviorment; }
  // Controllers that have woken since process start; never decreases.
  static int32_t ControllerCount() { return count; }

  // Runs the hook of the published environment; subclasses and the hot-update code may call it again.
  virtual void OnMgrStart();

 protected:
  void Awake() override;
  void Start() override;

  virtual void RunInDevloping() = 0;
  virtual void RunInTest() = 0;
  virtual void RunInProduct() = 0;

 private:
  static inline Enviormnet s_shareEnviorment = Enviormnet::Developing;
  static inline int32_t count = 0;
};

}  // namespace BrimelFrame
