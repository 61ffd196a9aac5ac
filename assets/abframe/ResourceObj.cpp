/*
 * Returns a record to its declared defaults, dropping its shared handles and callback;
 * DestroyWhenClear goes back to true.
 */
#include "assets/abframe/ResourceObj.h"

namespace BrimelFrame::ABFrame {

void ResourceObj::Reset() {
  MCrc = 0;
  Guid = 0;
  ResItem.reset();
  CloneObj.Reset();
  m_FinishCallback = nullptr;
  Param1.reset();
  Param2.reset();
  Param3.reset();
  Recycled = false;
  SetSceneParent = false;
  DestroyWhenClear = true;
}

}  // namespace BrimelFrame::ABFrame
