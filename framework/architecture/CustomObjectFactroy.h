#pragma once

#include <functional>
#include <utility>

#include "framework/architecture/IObjectFactory.h"
#include "support/lang/Exceptions.h"

namespace BrimelFrame {

template <class T>
class CustomObjectFactroy : public IObjectFactory<T> {
 public:
  using FactoryMethod = std::function<PoolHandle<T>()>;

  explicit CustomObjectFactroy(FactoryMethod factroyMethod) : mFactroyMethod(std::move(factroyMethod)) {}

  // A missing factory method raises NullReferenceError, as calling a null delegate does.
  PoolHandle<T> Create() override {
    if (!mFactroyMethod)
      throw support::lang::NullReferenceError("Object reference not set to an instance of an object.");
    return mFactroyMethod();
  }

 private:
  FactoryMethod mFactroyMethod;
};

}  // namespace BrimelFrame
