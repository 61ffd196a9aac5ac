#pragma once
// Runs its action on every way out of a scope: the normal end, a return, an exception, and the
// destruction of an abandoned coroutine frame that holds it. The action must not throw (it may run
// while an exception unwinds).

#include <utility>

namespace support::lang {

template <class F>
class ScopeGuard {
 public:
  explicit ScopeGuard(F action) : action_(std::move(action)) {}
  ~ScopeGuard() { action_(); }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;

 private:
  F action_;
};

}  // namespace support::lang
