#pragma once
// Sole owner of a suspended task coroutine. Whoever will resume a task (a frame-loop queue, the
// waiter list of another task) holds its frame through one of these, so a frame lives exactly as
// long as something can still resume it: a queue torn down with the world frees what it held.

#include <coroutine>
#include <utility>

namespace engine::tasks::detail {

class ParkedCoroutine {
 public:
  explicit ParkedCoroutine(std::coroutine_handle<> handle) noexcept : handle_(handle) {}
  ParkedCoroutine(ParkedCoroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ParkedCoroutine& operator=(ParkedCoroutine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ParkedCoroutine(const ParkedCoroutine&) = delete;
  ParkedCoroutine& operator=(const ParkedCoroutine&) = delete;
  ~ParkedCoroutine() { Destroy(); }

  // Hands the frame back to the running coroutine; a second call does nothing.
  void Resume() {
    if (auto handle = std::exchange(handle_, {})) handle.resume();
  }
  // Gives up ownership without resuming, for a park that failed half-way.
  void Release() noexcept { handle_ = {}; }

 private:
  void Destroy() noexcept {
    if (auto handle = std::exchange(handle_, {})) handle.destroy();
  }

  std::coroutine_handle<> handle_ = nullptr;
};

}  // namespace engine::tasks::detail
