/*
 * Runs queued functions on worker threads and brings their completion back to the frame loop.
 * Queue splits a job under one id: the work goes to waiting_ under the mutex, while the finishing
 * step stays in finishes_, which the workers never touch. A worker reports the id through ended_
 * and the wake signal, and Deliver, called by the routines hook, runs the matching step.
 */
#include "engine/tasks/WorkerPool.h"

#include <algorithm>
#include <exception>

#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/core/PhaseHooks.h"
#include "engine/core/RunningWorld.h"
#include "engine/core/Scheduler.h"
#include "engine/core/WakeSignal.h"

namespace engine::tasks {
namespace {

std::weak_ptr<WorkerPool> currentPool;
uint64_t poolWorld = 0;

}  // namespace

WorkerPool& WorkerPool::Current() {
  const RunningWorld& world = RunningWorld::Get();
  // A live pool is not enough: the serial must match too, or a pool still held from an earlier
  // world would be returned.
  if (auto pool = currentPool.lock(); pool && poolWorld == world.serial()) return *pool;
  auto pool = std::make_shared<WorkerPool>(world.wake());
  // The hook owns the pool, so it goes away with the world's hooks, after the scheduler.
  world.hooks().Add(FramePhase::Routines, [pool] { pool->Deliver(kIdleWait); });
  currentPool = pool;
  poolWorld = world.serial();
  return *pool;
}

int WorkerPool::WorkerCount() {
  // 12 hardware threads give 6 workers, 32 are capped at 8, and an unknown count, reported as 0,
  // gives 2.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 2, 8);
}

WorkerPool::WorkerPool(std::shared_ptr<WakeSignal> wake) : wake_(std::move(wake)) {
  const int count = WorkerCount();
  threads_.reserve(count);
  for (int i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so a worker between testing the condition and going to sleep cannot
    // miss the notification.
    stop_ = true;
  }
  queued_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void WorkerPool::Queue(std::function<void()> work, std::function<void()> finish) {
  const uint64_t id = ++lastId_;
  finishes_.emplace(id, std::move(finish));
  {
    std::lock_guard lock(mutex_);
    waiting_.emplace_back(id, std::move(work));
  }
  queued_.notify_one();
}

void WorkerPool::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    queued_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
    if (stop_) return;
    auto [id, work] = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    try {
      work();
    } catch (...) {
      Log::Error("background work raised past its task");  // RunInBackground's work never does
    }
    work = nullptr;  // what it holds goes before the frame loop hears of it
    lock.lock();
    ended_.push_back(id);
    if (wake_) wake_->Notify();
  }
}

std::vector<uint64_t> WorkerPool::TakeEnded() {
  std::lock_guard lock(mutex_);
  return std::exchange(ended_, {});
}

void WorkerPool::Deliver(std::chrono::milliseconds wait) {
  std::vector<uint64_t> ended = TakeEnded();
  if (ended.empty()) {
    // An entry stays in finishes_ until its id is delivered, so an empty map means no work is out
    // and waiting would be pointless.
    if (finishes_.empty()) return;
    const Scheduler* scheduler = Scheduler::Current();
    const RunningWorld* world = RunningWorld::Find();
    if (wake_ && world && !(scheduler && scheduler->WakesDue())) wake_->WaitIdle(world->clock().frameCount(), wait);
    ended = TakeEnded();
  }
  for (uint64_t id : ended) {
    auto found = finishes_.find(id);
    if (found == finishes_.end()) continue;
    std::function<void()> finish = std::move(found->second);
    // Erased before the call because finish may queue more work, and that insertion can rehash the
    // map and invalidate found.
    finishes_.erase(found);
    try {
      finish();
    } catch (const std::exception& error) {
      Log::Error(error.what());
    }
  }
}

}  // namespace engine::tasks
