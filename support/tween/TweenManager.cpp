/*
 * Steps a list of shared tweens by the frame's deltas and drops dead ones once no loop runs over
 * them. Add() appends, Update() and KillMatching() walk by index, and callbacks may add, kill or
 * clear in the middle of a walk. A Busy guard counts the open walks; when the count returns to
 * zero, its destructor runs the held-back Clear() or else Compact(). A world hook calls Update(),
 * and the default manager installs that hook itself when a tween is added.
 */
#include "support/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/PhaseHooks.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace support::tween {

namespace {

// Tweens are visited through pointers; fetching a few ahead hides the memory latency.
constexpr size_t kPrefetchAhead = 8;

// NaN, infinite and negative deltas become 0, so a bad frame time does not reach Advance().
float UsableDelta(float delta) { return std::isfinite(delta) && delta > 0 ? delta : 0; }

}  // namespace

// A tween may outlive the manager, so its flag is cleared to let another manager take it. The hook
// captures this and must go before the object does.
TweenManager::~TweenManager() {
  for (auto& tween : tweens_) tween->registered_ = false;
  if (auto attachment = attachment_.lock()) attachment->world->hooks().Remove(attachment->hookId);
}

TweenManager& TweenManager::Default() {
  // Never destroyed: tweens held in statics may still be killed during exit.
  static auto* manager = [] {
    auto* made = new TweenManager();
    made->attachesItself_ = true;
    return made;
  }();
  return *manager;
}

void TweenManager::DriveFrom(engine::World& world) {
  if (auto attachment = attachment_.lock(); attachment && attachment->world == &world) return;
  // The hook's lambda owns this object and attachment_ only observes it; once the hooks drop the
  // lambda it expires, and Add() can attach to the current world.
  auto attachment = std::make_shared<Attachment>();
  attachment->world = &world;
  attachment->hookId = world.hooks().Add(engine::FramePhase::Tweens, [this, attachment] {
    Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
  });
  attachment_ = attachment;
}

TweenManager::Busy::~Busy() {
  // A KillAll() from a callback inside Update() raises the count to 2; its end brings it to 1 and
  // returns here, leaving the list intact for the outer loop.
  if (--manager_.busy_ > 0) return;
  if (manager_.clearPending_) {
    manager_.clearPending_ = false;
    manager_.Clear();
  } else if (manager_.dirty_) {
    manager_.Compact();
  }
}

void TweenManager::Add(const std::shared_ptr<Tween>& tween) {
  // The flag sits on the tween, so a second Add() is ignored, whichever manager it goes to.
  if (!tween || !tween->active_ || tween->nested_ || tween->registered_) return;
  tween->registered_ = true;
  tweens_.push_back(tween);
  if (attachesItself_ && attachment_.expired() && engine::World::Current() != nullptr)
    DriveFrom(*engine::World::Current());
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  const float scaled = UsableDelta(scaledDelta);
  const float unscaled = UsableDelta(unscaledDelta);
  Busy busy(*this);
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count && !clearPending_; ++i) {
    // The list may grow inside callbacks; the tween itself stays alive in its slot.
    Tween* tween = tweens_[i].get();
    if (i + kPrefetchAhead < count) {
      const char* ahead = reinterpret_cast<const char*>(tweens_[i + kPrefetchAhead].get());
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
    }
    if (!tween->active_ || tween->nested_) {
      dirty_ = true;
      continue;
    }
    if (!tween->IsPlaying()) continue;
    try {
      if (tween->Advance(tween->unscaled_ ? unscaled : scaled) == Tween::Outcome::TargetGone) tween->KillSilently();
    } catch (const std::exception& e) {
      engine::Log::Error(e.what());
      tween->KillSilently();
    } catch (...) {
      engine::Log::Error("unknown exception in a tween");
      tween->KillSilently();
    }
    if (!tween->active_) dirty_ = true;
  }
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
  Busy busy(*this);
  int killed = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count && i < tweens_.size() && !clearPending_; ++i) {
    // The copy keeps the tween alive while Kill() runs callbacks that may grow the list.
    std::shared_ptr<Tween> tween = tweens_[i];
    if (!tween->active_ || tween->nested_ || !match(*tween)) continue;
    tween->Kill(complete);
    dirty_ = true;
    ++killed;
  }
  return killed;
}

int TweenManager::Kill(const void* target, bool complete) {
  if (target == nullptr) return 0;
  return KillMatching([target](const Tween& tween) { return tween.TargetId() == target; }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillMatching([](const Tween&) { return true; }, complete);
}

void TweenManager::Clear() {
  for (auto& tween : tweens_) {
    if (!tween->nested_) tween->KillSilently();
  }
  // Inside a loop the tweens die at once but their slots stay; the last Busy calls Clear() again
  // to empty the list.
  if (busy_ > 0) {
    clearPending_ = true;
    return;
  }
  for (auto& tween : tweens_) tween->registered_ = false;
  std::vector<std::shared_ptr<Tween>>().swap(tweens_);
  dirty_ = false;
}

bool TweenManager::IsTweening(const void* target) const {
  if (target == nullptr) return false;
  return std::any_of(tweens_.begin(), tweens_.end(), [target](const std::shared_ptr<Tween>& tween) {
    return tween->active_ && !tween->nested_ && tween->TargetId() == target;
  });
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& tween) {
    return tween->active_ && !tween->nested_;
  }));
}

void TweenManager::Compact() {
  dirty_ = false;
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) {
    const bool leaves = !tween->active_ || tween->nested_;
    if (leaves) tween->registered_ = false;
    return leaves;
  });
}

}  // namespace support::tween
