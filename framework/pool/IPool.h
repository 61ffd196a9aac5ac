#pragma once

#include <memory>

namespace BrimelFrame {

template <class T>
class IPool {
 public:
  virtual ~IPool() = default;
  virtual std::shared_ptr<T> Allocate() = 0;
  virtual bool Recycle(std::shared_ptr<T> obj) = 0;
};

}  // namespace BrimelFrame
