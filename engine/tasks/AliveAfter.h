#pragma once
// A task that belongs to an engine object keeps the object's memory alive through an engine Ref
// but must not use the object once it is destroyed. Test the Ref after every wait:
//
//   Task<void> Blinker::Blink() {
//     auto self = engine::Ref<Blinker>(this);   // first statement: before the first wait
//     for (;;) {
//       bool alive = co_await AliveAfter(self, Delay(0.5f));
//       if (!alive) co_return;
//       Toggle();
//     }
//   }
//
// AliveAfter(owner, awaitable) awaits `awaitable`, then reads the owner: for a wait without a value
// it gives whether the owner is still alive, for one with a value an optional that is empty once
// the owner is gone. A failure of the wait is rethrown either way. Any handle that tests as false
// once its object is gone works as the owner.

#include <coroutine>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine::tasks {

namespace detail {

template <class Awaitable>
decltype(auto) AwaiterOf(Awaitable&& awaitable) {
  if constexpr (requires { std::forward<Awaitable>(awaitable).operator co_await(); }) {
    return std::forward<Awaitable>(awaitable).operator co_await();
  } else {
    return std::forward<Awaitable>(awaitable);
  }
}

template <class Awaitable>
using AwaiterType = std::decay_t<decltype(AwaiterOf(std::declval<Awaitable>()))>;

}  // namespace detail

template <class Owner>
concept OwnerHandle = std::copy_constructible<Owner> && requires(const Owner& owner) {
  static_cast<bool>(owner);
};

template <OwnerHandle Owner, class Awaiter>
class AliveAfter {
  using InnerResult = decltype(std::declval<Awaiter&>().await_resume());

 public:
  template <class Awaitable>
  AliveAfter(Owner owner, Awaitable&& awaitable)
      : owner_(std::move(owner)), inner_(detail::AwaiterOf(std::forward<Awaitable>(awaitable))) {}

  bool await_ready() { return inner_.await_ready(); }
  template <class Promise>
  decltype(auto) await_suspend(std::coroutine_handle<Promise> coroutine) {
    return inner_.await_suspend(coroutine);
  }
  auto await_resume() {
    if constexpr (std::is_void_v<InnerResult>) {
      inner_.await_resume();
      return static_cast<bool>(owner_);
    } else {
      using Value = std::decay_t<InnerResult>;
      Value value = inner_.await_resume();
      return static_cast<bool>(owner_) ? std::optional<Value>(std::move(value)) : std::nullopt;
    }
  }

 private:
  Owner owner_;
  Awaiter inner_;
};

template <class Owner, class Awaitable>
AliveAfter(Owner, Awaitable&&) -> AliveAfter<Owner, detail::AwaiterType<Awaitable>>;

}  // namespace engine::tasks
