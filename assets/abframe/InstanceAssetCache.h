#pragma once
// The calls the instance pool makes on the asset cache that loads and counts its templates. The
// pool reaches the cache only through these, so the two can be built and checked apart.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/abframe/ResourceObj.h"
#include "support/lang/Box.h"
#include "support/lang/Delegate.h"
#include "support/tasks/Task.h"

namespace BrimelFrame::ABFrame {

enum class LoadResPriority : int32_t { Res_Heigh = 0, Res_Middle = 1, Res_Slow = 2, Res_Num = 3 };

// Told when a callback load for an instance record is done: (path, record, param1, param2, param3).
using OnAsyncInstanceFinishDele =
    support::lang::Delegate<void(const std::string& path, const std::shared_ptr<ResourceObj>& obj,
                                 const support::lang::Box& param1, const support::lang::Box& param2,
                                 const support::lang::Box& param3)>;

class InstanceAssetCache {
 public:
  virtual ~InstanceAssetCache() = default;

  // Fills the record's ResItem and adds one reference when the asset loads.
  virtual support::tasks::Task<std::shared_ptr<ResourceObj>> LoadResource(std::string path,
                                                                          std::shared_ptr<ResourceObj> resobj) = 0;
  virtual void AsnycLoadObjResource(const std::string& path, const std::shared_ptr<ResourceObj>& resObj,
                                    const OnAsyncInstanceFinishDele& onFinish, LoadResPriority priority) = 0;
  virtual bool CancelAsyncLoad(const std::shared_ptr<ResourceObj>& res) = 0;
  // Destroys the record's instance, gives back one reference and drops or parks the asset at 0.
  virtual bool ReleaseResource(const std::shared_ptr<ResourceObj>& resObj, bool releaseAbWhenNoUse) = 0;
  virtual int32_t IncreaseResourceRef(uint32_t crc, int32_t count) = 0;
  virtual int32_t DecreaseResourceRef(uint32_t crc, int32_t count) = 0;
  // The next record id (the cache's m_Guid, then one more).
  virtual int32_t CreateGuid() = 0;
};

}  // namespace BrimelFrame::ABFrame
