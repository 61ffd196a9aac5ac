#pragma once
// One caller waiting for a queued load of the resource cache (a pooled record), and the two kinds of
// callback a caller can wait with.

#include <functional>
#include <memory>
#include <string>

#include "assets/abframe/ResourceItem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "support/lang/Box.h"

namespace BrimelFrame::ABFrame {

// An asset is ready (null when its load failed).
using OnAsyncObjFinishDele = std::function<void(const std::string& path, const engine::Ref<engine::Object>& obj,
                                                const support::lang::Box& param1, const support::lang::Box& param2,
                                                const support::lang::Box& param3)>;

class ResourceObj;

// An instance record is filled.
using OnAsyncInstanceFinishDele =
    std::function<void(const std::string& path, const std::shared_ptr<ResourceObj>& obj, const support::lang::Box& param1,
                       const support::lang::Box& param2, const support::lang::Box& param3)>;

struct AsnycCallBackInfo {
  // For an instance record: gives the record its catalogue record (null when the load failed) and
  // then calls the caller's OnAsyncInstanceFinishDele with it.
  std::function<void(const std::string& path, const std::shared_ptr<ResourceItem>& item,
                     const support::lang::Box& param1, const support::lang::Box& param2,
                     const support::lang::Box& param3)>
      m_DealResFinish;
  // The instance record, by identity (what a cancel compares).
  std::shared_ptr<void> m_ResObj;
  OnAsyncObjFinishDele m_DealObjFinish;
  support::lang::Box param1;
  support::lang::Box param2;
  support::lang::Box param3;

  void Reset() {
    m_DealResFinish = nullptr;
    m_ResObj = nullptr;
    m_DealObjFinish = nullptr;
    param1.reset();
    param2.reset();
    param3.reset();
  }
};

}  // namespace BrimelFrame::ABFrame
