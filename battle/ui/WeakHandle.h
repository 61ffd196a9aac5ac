#pragma once
// A handle on an engine object that does not keep it alive: for callbacks that an object's own
// tweens or listeners hold, so that object and callback never keep each other (a Ref would).

#include <memory>

#include "engine/core/Ref.h"

namespace Vostrelin {

template <class T>
class WeakHandle {
 public:
  explicit WeakHandle(T* object) : weak_(engine::Ref<T>(object).Shared()) {}

  // Empty once the object is gone or destroyed.
  engine::Ref<T> Get() const { return engine::Ref<T>(weak_.lock()); }

 private:
  std::weak_ptr<T> weak_;
};

}  // namespace Vostrelin
