#pragma once
// A manager that owns a list of data models, offered to the hot-update code: when it wakes it runs
// the manager wake-up, then Init of every model in order, and becomes Instance.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/BaseMgr.h"
#include "framework/ModelBase.h"

namespace Vostrelin {

class ModelMgr : public BrimelFrame::BaseMgr {
 public:
  // Set in the scene; empty with a new component.
  std::vector<std::shared_ptr<ModelBase>> modelList;

  // The ModelMgr that woke last, or null.
  static const engine::Ref<ModelMgr>& Instance() { return s_instance; }

  void OnMgrStart() override { BaseMgr::OnMgrStart(); }

 protected:
  void Awake() override;
  void OnBeforeDestroy() override {}
  void RunInDevloping() override {}
  void RunInTest() override {}
  void RunInProduct() override {}

 private:
  static inline engine::Ref<ModelMgr> s_instance;
};

}  // namespace Vostrelin
