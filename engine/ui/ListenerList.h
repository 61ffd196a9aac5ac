#pragma once
// The listeners of a UI event (a button's click): added in order, removed one by one or all at
// once, invoked in the order added. An invoke walks the list as it was when it began; an
// exception from a listener ends it and reaches the caller.

#include <cstddef>

#include "support/lang/Delegate.h"
#include "support/lang/Event.h"

namespace engine {

template <class... Args>
class ListenerList {
 public:
  using Listener = support::lang::Delegate<void(Args...)>;

  void AddListener(Listener listener) { listeners_.Add(std::move(listener)); }
  // The last occurrence of an equal delegate.
  void RemoveListener(const Listener& listener) { listeners_.Remove(listener); }
  void RemoveAllListeners() { listeners_.Clear(); }
  std::size_t listenerCount() const { return listeners_.Count(); }
  void Invoke(Args... args) const { listeners_.Invoke(args...); }

 private:
  support::lang::Event<void(Args...)> listeners_;
};

}  // namespace engine
