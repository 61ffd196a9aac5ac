#pragma once
// Makes the objects of a pool. Pooled objects are shared references, so identity survives the pool.

#include <memory>

namespace BrimelFrame {

template <class T>
class IObjectFactory {
 public:
  virtual ~IObjectFactory() = default;
  virtual std::shared_ptr<T> Create() = 0;
};

}  // namespace BrimelFrame
