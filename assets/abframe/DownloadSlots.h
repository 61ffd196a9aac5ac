#pragma once
// How many downloads a load mode runs at once, and in which order waiting loads go on.
//
// A load waits for its turn (NextTurn), first come first served. A turn is free while the running
// downloads and the turns held number at most `cap`, so cap + 1 downloads run together. Holding
// its turn, a load tests its local file and either is done (the turn goes back) or starts a
// download, the turn becoming a slot (TakeSlot) with no wait in between. Turns and slots go back
// when their holder ends, on every path (a return, a raise, a frame freed with a dying world), and
// each one that goes back wakes the next waiting load: nothing polls. Shared by the mode and its
// download tasks, so a task that outlives the mode still has its count. Main thread only.

#include <cstdint>
#include <memory>

#include "engine/tasks/WaitQueue.h"

namespace BrimelFrame::ABFrame {

class DownloadSlots : public std::enable_shared_from_this<DownloadSlots> {
  // One place in one of the counts; giving it back wakes the next waiting load.
  class Claim {
   public:
    using Count = int32_t DownloadSlots::*;
    Claim() = default;
    Claim(std::shared_ptr<DownloadSlots> slots, Count count);
    Claim(Claim&& other) noexcept = default;
    Claim& operator=(Claim&& other) noexcept;
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    ~Claim() { Release(); }

    // Counts the place in the other count instead, handing nothing out in between.
    Claim MoveTo(Count count);

   private:
    void Release();
    std::shared_ptr<DownloadSlots> slots_;
    Count count_ = nullptr;
  };

 public:
  // A running download's place.
  class Slot {
   public:
    Slot() = default;

   private:
    friend class DownloadSlots;
    explicit Slot(Claim claim) : claim_(std::move(claim)) {}
    Claim claim_;
  };

  // The right to start a download now.
  class Turn {
   public:
    Turn() = default;
    // Starts a download in the turn's place; the turn is used up.
    Slot TakeSlot() { return Slot(claim_.MoveTo(&DownloadSlots::running_)); }

   private:
    friend class DownloadSlots;
    explicit Turn(Claim claim) : claim_(std::move(claim)) {}
    Claim claim_;
  };

  // Made with make_shared: turns hold the object.
  explicit DownloadSlots(int32_t cap) : cap_(cap) {}

  // The caller's turn: at once when one is free and no load waits, else after the loads that came
  // before it had theirs (in the routine phase of the frame after it was handed over).
  engine::tasks::WaitQueue<Turn>::Awaiter NextTurn();

  int32_t running() const { return running_; }
  int32_t cap() const { return cap_; }
  void SetCap(int32_t cap);

 private:
  bool TurnFree() const { return running_ + turns_ <= cap_; }
  void HandOut();

  int32_t running_ = 0;
  int32_t turns_ = 0;
  int32_t cap_ = 0;
  engine::tasks::WaitQueue<Turn> waiting_;
};

}  // namespace BrimelFrame::ABFrame
