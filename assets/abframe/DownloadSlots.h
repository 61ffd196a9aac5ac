#pragma once
// How many downloads a load mode runs at once. A download takes a slot while at most `cap` run, so
// cap + 1 run together; the slot goes back when its holder ends, on every path (a return, a raise,
// a frame freed with a dying world). Shared by the mode and its download tasks, so a task that
// outlives the mode still has its count. Main thread only.

#include <cstdint>
#include <memory>

namespace BrimelFrame::ABFrame {

class DownloadSlots {
 public:
  class Slot {
   public:
    Slot() = default;
    explicit Slot(std::shared_ptr<DownloadSlots> slots) : slots_(std::move(slots)) {
      if (slots_) ++slots_->running_;
    }
    Slot(Slot&& other) noexcept = default;
    Slot& operator=(Slot&& other) noexcept {
      if (this != &other) {
        Release();
        slots_ = std::move(other.slots_);
      }
      return *this;
    }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() { Release(); }

   private:
    void Release() {
      if (slots_) --slots_->running_;
      slots_.reset();
    }
    std::shared_ptr<DownloadSlots> slots_;
  };

  explicit DownloadSlots(int32_t cap) : cap_(cap) {}

  // No slot may be taken now.
  bool Full() const { return running_ > cap_; }
  // Takes one whether or not Full() holds: the caller tests first, with no wait in between.
  static Slot Take(const std::shared_ptr<DownloadSlots>& slots) { return Slot(slots); }

  int32_t running() const { return running_; }
  int32_t cap() const { return cap_; }
  void SetCap(int32_t cap) { cap_ = cap; }

 private:
  int32_t running_ = 0;
  int32_t cap_ = 0;
};

}  // namespace BrimelFrame::ABFrame
