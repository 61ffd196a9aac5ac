/*
 * Keeps two counts, turns_ and running_, and moves a load through them by claims. NextTurn or
 * HandOut makes a claim on turns_, MoveTo changes it into one on running_, and Release gives it
 * back and calls HandOut.
 */
#include "assets/abframe/DownloadSlots.h"

#include <utility>

namespace BrimelFrame::ABFrame {

DownloadSlots::Claim::Claim(std::shared_ptr<DownloadSlots> slots, Count count) : slots_(std::move(slots)), count_(count) {
  ++((*slots_).*count_);
}

DownloadSlots::Claim& DownloadSlots::Claim::operator=(Claim&& other) noexcept {
  if (this != &other) {
    Release();
    slots_ = std::move(other.slots_);
    count_ = other.count_;
  }
  return *this;
}

DownloadSlots::Claim DownloadSlots::Claim::MoveTo(Count count) {
  if (!slots_) return Claim();
  std::shared_ptr<DownloadSlots> slots = std::move(slots_);
  // HandOut is not called here: the place is briefly uncounted, and a waiting load would take it.
  --((*slots).*count_);
  return Claim(std::move(slots), count);
}

void DownloadSlots::Claim::Release() {
  if (!slots_) return;
  // Emptying slots_ first makes a second Release do nothing, and the local pointer keeps the
  // object alive through HandOut.
  std::shared_ptr<DownloadSlots> slots = std::move(slots_);
  --((*slots).*count_);
  slots->HandOut();
}

engine::tasks::WaitQueue<DownloadSlots::Turn>::Awaiter DownloadSlots::NextTurn() {
  if (TurnFree() && !waiting_.HasWaiting())
    return engine::tasks::WaitQueue<Turn>::Ready(Turn(Claim(shared_from_this(), &DownloadSlots::turns_)));
  return waiting_.Wait();
}

void DownloadSlots::SetCap(int32_t cap) {
  cap_ = cap;
  HandOut();
}

void DownloadSlots::HandOut() {
  // HasWaiting first: a turn handed to nobody would come straight back here.
  while (TurnFree() && waiting_.HasWaiting()) waiting_.WakeFirst(Turn(Claim(shared_from_this(), &DownloadSlots::turns_)));
}

}  // namespace BrimelFrame::ABFrame
