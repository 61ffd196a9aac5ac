#pragma once
// Makes the objects of a pool, as the handles the pool keeps (PoolHandle.h).

#include "framework/architecture/PoolHandle.h"

namespace BrimelFrame {

template <class T>
class IObjectFactory {
 public:
  virtual ~IObjectFactory() = default;
  virtual PoolHandle<T> Create() = 0;
};

}  // namespace BrimelFrame
