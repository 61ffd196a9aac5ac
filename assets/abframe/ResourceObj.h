#pragma once
// The record of one scene instance made by the instance pool from an object template: which template
// (its key and cached asset record), the instance, and the state of a callback instantiation. Records
// live in the record pool of ResourceObj and are cleared with Reset before they go back there.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "assets/abframe/AsnycCallBackInfo.h"
#include "support/lang/Box.h"

namespace BrimelFrame::ABFrame {

class ResourceItem;

class ResourceObj {
 public:
  uint32_t MCrc = 0;  // CRC-32 of the template's asset path
  std::shared_ptr<ResourceItem> ResItem;
  engine::Ref<engine::SceneObject> CloneObj;
  bool DestroyWhenClear = true;  // whether ClearCache and ClearPoolObject destroy it while pooled
  bool SetSceneParent = false;   // callback instantiation: put the instance under the scene parent
  int32_t Guid = 0;
  bool Recycled = false;  // true while the instance sits in its template's pool
  OnAsyncObjFinishDele m_FinishCallback;
  support::lang::Box Param1;
  support::lang::Box Param2;
  support::lang::Box Param3;

  void Reset();
};

}  // namespace BrimelFrame::ABFrame
