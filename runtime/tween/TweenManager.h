#pragma once
// Owns the running top-level tweens and steps them once a frame: Update(scaledDelta,
// unscaledDelta) moves each playing tween by the delta of its time kind, in creation order. A
// tween made during an update first moves in the next one. Killed and nested tweens leave the list
// after the update that finds them; an exception from a tween (a callback, a setter) is written to
// the engine's error log and kills that tween silently. A tween belongs to one manager.
//
// Most frames of a float tweener only move it on within its loop and write one value. Such a tween
// runs in the manager's lane: a record beside its list entry holds what that step reads (time,
// duration, start, end, ease, setter), so the frame touches that record and the setter and nothing
// else, still in creation order. The tween leaves the lane at the end of its loop (an endless
// restart loop with nothing to call there goes on inside it) and at any control or setting that
// bears on the step, and goes back after its next frame on its own.
//
// Default() is the process-wide manager the factory functions register with. It attaches itself
// to the running world when a tween is added (and to each later world the same way); any manager
// can be attached by hand with DriveFrom. An attached manager is updated in the world's tween phase
// with the frame's scaled and unscaled delta, until the world ends.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/tween/Ease.h"
#include "runtime/tween/Tween.h"

namespace engine {
class World;
}

namespace runtime::tween {

class TweenManager {
 public:
  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Default();

  void Add(const std::shared_ptr<Tween>& tween);
  void Update(float scaledDelta, float unscaledDelta);
  // Steps this manager in the world's tween phase from the next frame on; once per world.
  void DriveFrom(engine::World& world);
  bool IsDriven() const { return !attachment_.expired(); }

  // Kill the top-level tweens of a target, or all of them; completing first when asked. Tweens
  // made by their callbacks survive. Returns how many were killed.
  int Kill(const void* target, bool complete = false);
  int KillAll(bool complete = false);
  // Kills everything silently and gives back the list's memory.
  void Clear();

  bool IsTweening(const void* target) const;
  // Top-level tweens alive, playing or not.
  size_t ActiveCount() const;

 private:
  friend class Tween;

  // Holds Clear() back from the list while a loop runs over it.
  class Busy {
   public:
    explicit Busy(TweenManager& manager) : manager_(manager) { ++manager_.busy_; }
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    TweenManager& manager_;
  };

  // The lane record of a list entry, used while inLane_ says so.
  struct Slot {
    float position = 0;
    float duration = 0;
    float start = 0;
    float end = 0;
    float overshoot = kDefaultOvershoot;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    bool wraps = false;  // goes on into the next loop in the lane
    const std::function<void(float)>* setter = nullptr;
  };

  // Lives in the world's tween-phase hook, so it ends with the world.
  struct Attachment {
    engine::World* world = nullptr;
    int32_t hookId = 0;
  };

  template <class Match>
  int KillMatching(Match match, bool complete);
  void Compact();
  bool StepLaned(size_t index, float scaled, float unscaled);
  void WrapLaned(size_t index, float delta);
  void StepOnItsOwn(size_t index, size_t count, float scaled, float unscaled);
  void Lane(size_t index, Tween& tween);
  void Unlane(Tween& tween);
  float LanePosition(const Tween& tween) const { return slots_[tween.slot_].position; }
  void Detach(Tween& tween);
  // Inside a catch block: logs the exception and kills the tween that raised it.
  void KillFailed(Tween& tween);

  std::vector<std::shared_ptr<Tween>> tweens_;
  // One record per entry of tweens_, and whether that tween runs in the lane now (apart, so that
  // tweens stepping on their own do not read the records).
  std::vector<Slot> slots_;
  std::vector<uint8_t> inLane_;
  int busy_ = 0;
  bool dirty_ = false;
  bool clearPending_ = false;
  bool attachesItself_ = false;
  std::weak_ptr<Attachment> attachment_;
};

}  // namespace runtime::tween
