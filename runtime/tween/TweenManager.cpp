/*
 * Steps tweens frame by frame in one of two ways: a tween advances itself, or a float tweener with
 * nothing but its setter to call is copied into a slot and stepped from there, in the lane, until
 * a loop's end or a change takes it out. The lists tweens_, slots_ and inLane_ run in parallel,
 * and a tween's slot_ is its index in them. Setters and callbacks may add, kill or clear tweens
 * during a pass, so a Busy object puts off removals until the outermost pass ends and indices stay
 * valid meanwhile.
 */
#include "runtime/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/PhaseHooks.h"
#include "engine/core/Time.h"
#include "engine/World.h"
#include "runtime/tween/EaseFunction.h"
#include "runtime/tween/TweenValue.h"

namespace runtime::tween {

namespace {

// Tweens are visited through pointers; fetching a few ahead hides the memory latency.
constexpr size_t kPrefetchAhead = 8;

// Negative, NaN and infinite deltas count as 0, so time neither runs back nor jumps to the end.
float UsableDelta(float delta) { return std::isfinite(delta) && delta > 0 ? delta : 0; }

// Grows a list ahead of an append, so that the append itself cannot fail.
template <class List>
void MakeRoom(List& list) {
  if (list.size() == list.capacity()) list.reserve(std::max<size_t>(16, list.capacity() * 2));
}

}  // namespace

TweenManager::~TweenManager() {
  // Tweens held elsewhere outlive the manager: they get their lane position back and lose the
  // pointer they would otherwise call through.
  for (auto& tween : tweens_) Detach(*tween);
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
  auto attachment = std::make_shared<Attachment>();
  attachment->world = &world;
  // The hook's closure holds the attachment, and attachment_ does not keep it alive. Once the
  // world drops the hook, the attachment expires and Add can attach the default manager to another
  // world.
  attachment->hookId = world.hooks().Add(engine::FramePhase::Tweens, [this, attachment] {
    Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
  });
  attachment_ = attachment;
}

TweenManager::Busy::~Busy() {
  // A Kill inside an Update callback nests a second pass; only the outermost one may clean up,
  // since the others are still indexing the lists.
  if (--manager_.busy_ > 0) return;
  if (manager_.clearPending_) {
    manager_.clearPending_ = false;
    manager_.Clear();
  } else if (manager_.dirty_) {
    manager_.Compact();
  }
}

void TweenManager::Add(const std::shared_ptr<Tween>& tween) {
  if (!tween || !tween->active_ || tween->nested_ || tween->manager_ != nullptr) return;
  // The list, the records and the flags stay the same length whatever fails.
  MakeRoom(tweens_);
  MakeRoom(slots_);
  MakeRoom(inLane_);
  tweens_.push_back(tween);
  slots_.emplace_back();
  inLane_.push_back(0);
  tween->manager_ = this;
  tween->slot_ = static_cast<uint32_t>(tweens_.size() - 1);
  if (attachesItself_ && attachment_.expired() && engine::World::Current() != nullptr)
    DriveFrom(*engine::World::Current());
}

// The lane's frame of a tween: false, and out of the lane, when this frame ends a loop it cannot
// go on from there.
[[gnu::always_inline]] inline bool TweenManager::StepLaned(size_t index, float scaled, float unscaled) {
  Slot& slot = slots_[index];
  const float delta = slot.unscaled ? unscaled : scaled;
  const float position = slot.position + delta;
  if (!(position < slot.duration)) {
    if (slot.wraps) {
      WrapLaned(index, delta);
      return true;
    }
    // The slot's position has not moved yet, so Update can hand this same frame to StepOnItsOwn
    // without counting it twice: at 0.9 of 1 with a delta of 0.2, the tween leaves at 0.9 and then
    // adds the 0.2 itself.
    Unlane(*tweens_[index]);
    return false;
  }
  slot.position = position;
  // 0 <= position < duration, so the ratio is below 1.
  const float eased = EaseFunction::EvaluateBelowOne(slot.ease, position / slot.duration, slot.overshoot);
  const std::function<void(float)>& setter = *slot.setter;
  // The setter may add tweens: the slot may have moved once it returns.
  try {
    // The arguments are read from the slot before the call, and the setter belongs to the tween,
    // so a growing slots_ moves neither from under it.
    setter(TweenValue<float>::Lerp(slot.start, slot.end, eased));
  } catch (...) {
    KillFailed(*tweens_[index]);
  }
  return true;
}

// What the general path does at the end of an endless restart loop with nothing to call there.
void TweenManager::WrapLaned(size_t index, float delta) {
  Slot& slot = slots_[index];
  Tween& tween = *tweens_[index];
  // In the lane the position lives in the slot but the loop index stays in the tween. At 0.9 of 1,
  // a delta of 0.3 gives the next loop at 0.2.
  const Tween::Point next = Tween::Wrapped({tween.point_.loop, slot.position}, delta, slot.duration);
  tween.point_.loop = next.loop;
  slot.position = next.position;
  // The value of a restart loop at a point, exact at its ends.
  const float eased = EaseFunction::Evaluate(slot.ease, next.position / slot.duration, slot.overshoot);
  const float value = eased == 0   ? slot.start
                      : eased == 1 ? slot.end
                                   : TweenValue<float>::Lerp(slot.start, slot.end, eased);
  const std::function<void(float)>& setter = *slot.setter;
  try {
    setter(value);
  } catch (...) {
    KillFailed(tween);
  }
}

[[gnu::always_inline]] inline void TweenManager::StepOnItsOwn(size_t index, size_t count, float scaled,
                                                             float unscaled) {
  // The list may grow inside callbacks; the tween itself stays alive in its slot.
  Tween* tween = tweens_[index].get();
  if (index + kPrefetchAhead < count) {
    const char* ahead = reinterpret_cast<const char*>(tweens_[index + kPrefetchAhead].get());
    __builtin_prefetch(ahead);
    __builtin_prefetch(ahead + 64);
  }
  if (!tween->active_ || tween->nested_) {
    dirty_ = true;
    return;
  }
  if (!tween->IsPlaying()) return;
  try {
    if (tween->Advance(tween->unscaled_ ? unscaled : scaled) == Tween::Outcome::TargetGone) tween->KillSilently();
  } catch (...) {
    KillFailed(*tween);
  }
  if (!tween->active_) {
    dirty_ = true;
  } else if (tween->recheckLane_) {
    // Cleared until a control, a setting or a full step raises it again, so plain frames skip the
    // test for the lane.
    tween->recheckLane_ = false;
    if (!tween->laned_ && tween->CanRunInLane()) Lane(index, *tween);
  }
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  const float scaled = UsableDelta(scaledDelta);
  const float unscaled = UsableDelta(unscaledDelta);
  Busy busy(*this);
  // Fixed before the loop: tweens added by callbacks wait for the next pass.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count && !clearPending_; ++i) {
    if (inLane_[i] && StepLaned(i, scaled, unscaled)) continue;
    StepOnItsOwn(i, count, scaled, unscaled);
  }
}

void TweenManager::Lane(size_t index, Tween& tween) {
  const Tween::LaneValues values = tween.FloatLane();
  if (values.setter == nullptr) return;
  // These are copies. Whatever changes one of them in the tween has to call LeaveLane first, or
  // the lane goes on with the old value.
  slots_[index] = Slot{tween.point_.position, tween.duration_, values.start, values.end, tween.overshoot_,
                       tween.ease_, tween.unscaled_, tween.WrapsInLane(), values.setter};
  inLane_[index] = 1;
  tween.laned_ = true;
}

void TweenManager::Unlane(Tween& tween) {
  // Only for a tween in the lane: otherwise the slot holds a stale position that would overwrite
  // the tween's own. The loop index needs no copying back.
  tween.point_.position = slots_[tween.slot_].position;
  tween.laned_ = false;
  inLane_[tween.slot_] = 0;
}

void TweenManager::Detach(Tween& tween) {
  if (tween.laned_) Unlane(tween);
  tween.manager_ = nullptr;
  tween.slot_ = 0;
}

void TweenManager::KillFailed(Tween& tween) {
  try {
    // Rethrows the exception being handled to learn its type, so this may only be called from
    // inside a catch block; elsewhere it would end the program.
    throw;
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  } catch (...) {
    engine::Log::Error("unknown exception in a tween");
  }
  tween.KillSilently();
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
  Busy busy(*this);
  int killed = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count && i < tweens_.size() && !clearPending_; ++i) {
    // A copy of the pointer, which keeps the tween alive through its callbacks even if the list
    // reallocates.
    std::shared_ptr<Tween> tween = tweens_[i];
    if (!tween->active_ || tween->nested_ || !match(*tween)) continue;
    tween->Kill(complete);
    dirty_ = true;
    ++killed;
  }
  return killed;
}

int TweenManager::Kill(const void* target, bool complete) {
  // Tweens without a target report a null id, so null would match all of them.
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
  // A pass further up is still indexing the lists. The tweens are dead already; the lists are
  // emptied when the outermost Busy ends.
  if (busy_ > 0) {
    clearPending_ = true;
    return;
  }
  for (auto& tween : tweens_) Detach(*tween);
  // Swapping with an empty vector also gives the memory back, which clear() would not.
  std::vector<std::shared_ptr<Tween>>().swap(tweens_);
  std::vector<Slot>().swap(slots_);
  std::vector<uint8_t>().swap(inLane_);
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
  size_t kept = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween& tween = *tweens_[i];
    if (!tween.active_ || tween.nested_) {
      Detach(tween);
      continue;
    }
    if (kept != i) {
      tweens_[kept] = std::move(tweens_[i]);
      slots_[kept] = slots_[i];
      inLane_[kept] = inLane_[i];
    }
    // Position and Unlane find the slot through this index, so it must follow the move. From A, a
    // killed B and C, C goes from 2 to 1 and kept ends at 2.
    tween.slot_ = static_cast<uint32_t>(kept++);
  }
  tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(kept), tweens_.end());
  slots_.resize(kept);
  inLane_.resize(kept);
}

}  // namespace runtime::tween
