/*
 * Allocate hands an object out, Recycle takes it back and can refuse by returning false.
 */
#pragma once

#include "framework/architecture/PoolHandle.h"

namespace BrimelFrame {

template <class T>
class IPool {
 public:
  virtual ~IPool() = default;
  virtual PoolHandle<T> Allocate() = 0;
  virtual bool Recycle(PoolHandle<T> obj) = 0;
};

}  // namespace BrimelFrame
