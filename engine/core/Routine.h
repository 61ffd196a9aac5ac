#pragma once
// A routine: a coroutine that a behaviour runs step by step on the frame loop.
//
//   engine::Routine Blink() {
//     for (;;) {
//       co_yield engine::WaitForSeconds(0.5f);
//       Toggle();
//     }
//   }
//   StartRoutine(Blink());
//
// Each co_yield hands the frame loop one instruction (YieldInstructions.h): nullptr for the next
// frame, a wait, another Routine to run nested (the outer one resumes when it ends), or the handle
// of a started routine to wait for. The routine object can also be stepped by hand with MoveNext,
// which is how a routine passes another routine's instructions through as its own.
//
// Like any coroutine, a routine made from a lambda must not outlive the lambda's captures.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>
#include <variant>

#include "engine/core/RoutineHandle.h"
#include "engine/core/YieldInstructions.h"

namespace engine {

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Release();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Release(); }

  // True when there is a body (a default-made or moved-from routine has none).
  explicit operator bool() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }

  // Runs the body to its next yield: true when it yielded, false when it has finished. An
  // exception from the body is raised here (and the routine counts as finished).
  bool MoveNext();
  // The instruction of the last yield; valid after MoveNext returned true.
  auto& Current();
  // Moves the instruction of the last yield out.
  auto TakeCurrent();

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Release() {
    if (handle_) handle_.destroy();
    handle_ = nullptr;
  }

  Handle handle_;
};

using YieldInstruction = std::variant<WaitForNextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile,
                                      WaitForEndOfFrame, WaitForFixedUpdate, Routine, RoutineHandle>;

struct Routine::promise_type {
  YieldInstruction current;
  std::exception_ptr error;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always yield_value(std::nullptr_t) {
    current = WaitForNextFrame{};
    return {};
  }
  template <class Instruction>
    requires std::is_constructible_v<YieldInstruction, Instruction&&>
  std::suspend_always yield_value(Instruction&& instruction) {
    current = YieldInstruction(std::forward<Instruction>(instruction));
    return {};
  }
};

inline bool Routine::MoveNext() {
  if (Done()) return false;
  handle_.resume();
  if (auto& promise = handle_.promise(); promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
  return !handle_.done();
}

inline auto& Routine::Current() { return handle_.promise().current; }

inline auto Routine::TakeCurrent() { return YieldInstruction(std::move(handle_.promise().current)); }

}  // namespace engine
