#pragma once
// A multicast list of delegates. The list is immutable and replaced on every change, so an invoke walks
// the snapshot it started with: handlers added meanwhile run from the next invoke, removed ones still
// run in the current invoke if they have not run yet. Handlers run in order and are not guarded: an
// exception ends the invoke and reaches the caller. Main thread only, like the managed events.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/lang/Delegate.h"
#include "support/lang/Exceptions.h"

namespace support::lang {

template <class Signature>
class Event;

template <class R, class... Args>
class Event<R(Args...)> {
 public:
  using Handler = Delegate<R(Args...)>;
  using HandlerList = std::vector<Handler>;

  // Appends; a handler may repeat. A null handler changes nothing.
  void Add(Handler handler) {
    if (!handler) return;
    auto next = handlers_ ? std::make_shared<HandlerList>(*handlers_) : std::make_shared<HandlerList>();
    next->push_back(std::move(handler));
    handlers_ = std::move(next);
  }

  // Removes the last occurrence; false when the handler is not in the list.
  bool Remove(const Handler& handler) {
    if (!handler || !handlers_) return false;
    const HandlerList& current = *handlers_;
    for (std::size_t i = current.size(); i-- > 0;) {
      if (current[i] != handler) continue;
      if (current.size() == 1) {
        handlers_.reset();
        return true;
      }
      auto next = std::make_shared<HandlerList>();
      next->reserve(current.size() - 1);
      next->insert(next->end(), current.begin(), current.begin() + static_cast<std::ptrdiff_t>(i));
      next->insert(next->end(), current.begin() + static_cast<std::ptrdiff_t>(i) + 1, current.end());
      handlers_ = std::move(next);
      return true;
    }
    return false;
  }

  bool Contains(const Handler& handler) const {
    if (!handlers_) return false;
    for (const Handler& h : *handlers_) {
      if (h == handler) return true;
    }
    return false;
  }

  std::size_t Count() const { return handlers_ ? handlers_->size() : 0; }
  bool Empty() const { return Count() == 0; }
  void Clear() { handlers_.reset(); }

  // The current list; it never changes, later edits make a new one.
  std::shared_ptr<const HandlerList> Snapshot() const { return handlers_ ? handlers_ : EmptyList(); }

  // Calls every handler of the current snapshot in order. With a result type, the last handler's
  // result is returned, and an empty event raises NullReferenceError as calling a null delegate does.
  R Invoke(Args... args) const {
    // Holding the snapshot keeps the handlers alive even if a handler destroys this event.
    const std::shared_ptr<const HandlerList> snapshot = handlers_;
    if constexpr (std::is_void_v<R>) {
      if (!snapshot) return;
      for (const Handler& handler : *snapshot) handler(args...);
    } else {
      if (!snapshot) throw NullReferenceError(detail::kNullReferenceText);
      const std::size_t last = snapshot->size() - 1;
      for (std::size_t i = 0; i < last; ++i) (*snapshot)[i](args...);
      return (*snapshot)[last](std::forward<Args>(args)...);
    }
  }

  R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

  Event& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }

  Event& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

 private:
  static const std::shared_ptr<const HandlerList>& EmptyList() {
    static const std::shared_ptr<const HandlerList> empty = std::make_shared<const HandlerList>();
    return empty;
  }

  std::shared_ptr<const HandlerList> handlers_;
};

}  // namespace support::lang
