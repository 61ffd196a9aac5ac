#pragma once
// The bus's handler list: immutable once shared, replaced on change, so a send walks the list that
// was current when it began. The count is not atomic: the bus lives on the main thread, and an
// atomic count per send would cost more than the handlers themselves.
//
// The common send, one handler that owns nothing (a bound member or a free function), calls it
// without holding the list: nothing of the list is read once the call has begun, so the handler
// may change or drop the list meanwhile, and a snapshot of one handler is that handler.

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/MsgHandler.h"

namespace BrimelFrame {

class MsgHandlerList {
 public:
  constexpr MsgHandlerList() = default;
  MsgHandlerList(const MsgHandlerList&) = delete;
  MsgHandlerList& operator=(const MsgHandlerList&) = delete;
  MsgHandlerList(MsgHandlerList&& other) noexcept
      : single_(std::exchange(other.single_, nullptr)), shared_(std::exchange(other.shared_, nullptr)) {}
  MsgHandlerList& operator=(MsgHandlerList&& other) noexcept {
    if (this != &other) {
      Release(shared_);
      single_ = std::exchange(other.single_, nullptr);
      shared_ = std::exchange(other.shared_, nullptr);
    }
    return *this;
  }
  ~MsgHandlerList() { Release(shared_); }

  void Add(const MsgHandler& handler) {
    if (!handler) return;
    Writable().push_back(handler);
    Refresh();
  }

  // Removes the last occurrence; nothing when absent.
  void RemoveLast(const MsgHandler& handler) {
    if (!shared_) return;
    const auto& current = shared_->handlers;
    for (size_t i = current.size(); i-- > 0;) {
      if (current[i] == handler) {
        auto& handlers = Writable();
        handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
        Refresh();
        return;
      }
    }
  }

  template <class... Data>
  void Invoke(const Data&... data) const {
    if (single_) return (*single_)(data...);
    InvokeAll(data...);
  }

 private:
  struct Shared {
    int32_t refs = 1;
    std::vector<MsgHandler> handlers;
  };

  // Apart from the fast send, so that it stays a plain jump to the handler.
  template <class... Data>
  [[gnu::noinline]] void InvokeAll(const Data&... data) const {
    Shared* snapshot = shared_;
    if (!snapshot) return;
    ++snapshot->refs;
    struct Hold {
      Shared* list;
      ~Hold() { Release(list); }
    } hold{snapshot};
    for (const MsgHandler& handler : snapshot->handlers) handler(data...);
  }

  static void Release(Shared* list) {
    if (list && --list->refs == 0) delete list;
  }

  // In place when nobody else holds the list; otherwise a copy replaces it.
  std::vector<MsgHandler>& Writable() {
    if (!shared_) {
      shared_ = new Shared();
    } else if (shared_->refs > 1) {
      auto* copy = new Shared{1, shared_->handlers};
      Release(shared_);
      shared_ = copy;
    }
    return shared_->handlers;
  }

  // After every change of the list: the storage may have moved.
  void Refresh() {
    const auto& handlers = shared_->handlers;
    single_ = handlers.size() == 1 && handlers.front().OwnsNothing() ? &handlers.front() : nullptr;
  }

  const MsgHandler* single_ = nullptr;  // the list's only handler when the fast send may call it
  Shared* shared_ = nullptr;
};

}  // namespace BrimelFrame
