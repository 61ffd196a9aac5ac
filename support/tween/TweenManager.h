#pragma once
// Owns the running top-level tweens and steps them once a frame: Update(scaledDelta,
// unscaledDelta) moves each playing tween by the delta of its time kind, in creation order. A
// tween made during an update first moves in the next one. Killed and nested tweens leave the list
// after the update that finds them; an exception from a tween (a callback, a setter) is written to
// the engine's error log and kills that tween silently. A tween belongs to one manager.
//
// Default() is the process-wide manager the factory functions register with and the world steps
// in its tween phase.

#include <cstddef>
#include <memory>
#include <vector>

#include "support/tween/Tween.h"

namespace support::tween {

class TweenManager {
 public:
  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Default();

  void Add(const std::shared_ptr<Tween>& tween);
  void Update(float scaledDelta, float unscaledDelta);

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

  template <class Match>
  int KillMatching(Match match, bool complete);
  void Compact();

  std::vector<std::shared_ptr<Tween>> tweens_;
  int busy_ = 0;
  bool dirty_ = false;
  bool clearPending_ = false;
};

}  // namespace support::tween
