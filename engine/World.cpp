/*
 * Builds and owns the services of one running world and drives them through frames. The
 * constructor creates the services and publishes them through RunningWorld; the destructor
 * destroys the remaining objects, then takes the services down and withdraws them. Step advances
 * the clock once, then runs the scheduler, the life cycle and the phase hooks in a fixed order,
 * with as many fixed steps as the clock grants before input. RunFrames and RunSeconds call Step at
 * a real-time rate, while RunFixedStep runs one fixed step outside a frame.
 */
#include "engine/World.h"

#include <chrono>
#include <thread>

#include "engine/ColliderMouse.h"
#include "engine/core/WakeSignal.h"
#include "engine/events/EventDelivery.h"
#include "engine/physics/PhysicsStep.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SceneSet.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

World* current = nullptr;

// The physics step's contact messages go out through the engine's event delivery.
class DeliveredContacts final : public ContactSink {
 public:
  void TriggerEnter(const Ref<SceneObject>& t, const Ref<Collider>& o) override { EventDelivery::TriggerEnter(t, o); }
  void TriggerStay(const Ref<SceneObject>& t, const Ref<Collider>& o) override { EventDelivery::TriggerStay(t, o); }
  void TriggerExit(const Ref<SceneObject>& t, const Ref<Collider>& o) override { EventDelivery::TriggerExit(t, o); }
  void CollisionEnter(const Ref<SceneObject>& t, const Collision& c) override { EventDelivery::CollisionEnter(t, c); }
  void CollisionStay(const Ref<SceneObject>& t, const Collision& c) override { EventDelivery::CollisionStay(t, c); }
  void CollisionExit(const Ref<SceneObject>& t, const Collision& c) override { EventDelivery::CollisionExit(t, c); }
};

// Marks the world as inside a frame for the life of the scope.
class FrameScope {
 public:
  explicit FrameScope(bool& inFrame) : inFrame_(inFrame) {
    // Throws before the flag is set. A constructor that throws gets no destructor call, so the
    // outer frame's flag stays true.
    if (inFrame_) throw support::lang::InvalidOperationError("the world cannot step inside a frame");
    inFrame_ = true;
  }
  ~FrameScope() { inFrame_ = false; }
  FrameScope(const FrameScope&) = delete;
  FrameScope& operator=(const FrameScope&) = delete;

 private:
  bool& inFrame_;
};

}  // namespace

World::World(ClockMode mode) {
  if (current) throw support::lang::InvalidOperationError("another world is running");
  clock_ = std::make_unique<FrameClock>(mode);
  scheduler_ = std::make_unique<Scheduler>();
  hooks_ = std::make_unique<PhaseHooks>();
  scenes_ = std::make_unique<SceneSet>();
  objects_ = std::make_unique<ObjectRegistry>();
  lifeCycle_ = std::make_unique<LifeCycle>(*objects_);
  destroys_ = std::make_unique<DestroyQueue>();
  parts_ = RunningWorld(*clock_, *hooks_, *destroys_, *lifeCycle_, *scenes_, *objects_, std::make_shared<WakeSignal>());
  current = this;
  Scheduler::SetCurrent(scheduler_.get());
  RunningWorld::Publish(&parts_);
  // Attached last, because it asks for the current input state, which needs the world published.
  ColliderMouse::AttachTo(*hooks_);
}

World::~World() {
  // Destroy callbacks may create objects; those go in the next round.
  for (int round = 0; round < 8 && objects_->size() > 0; ++round) {
    // At most eight rounds, so callbacks that create an object every time cannot keep the
    // destructor looping.
    lifeCycle_->DestroyAll(objects_->Snapshot());
    destroys_->Clear();
  }
  // Pending resumptions may own coroutine frames whose locals still look at the engine.
  Scheduler::SetCurrent(nullptr);
  scheduler_.reset();
  hooks_.reset();
  lifeCycle_.reset();
  objects_.reset();
  scenes_.reset();
  destroys_.reset();
  RunningWorld::Publish(nullptr);
  // Cleared last, so constructing another world while the services go down still throws.
  current = nullptr;
}

World* World::Current() { return current; }

void World::Step(float deltaTime) {
  FrameScope frame(inFrame_);
  LifeCycle::Guard guard(*lifeCycle_);
  clock_->BeginFrame(deltaTime);
  // Comes after BeginFrame, so the scheduler gets this frame's count and times.
  scheduler_->Advance(clock_->frameCount(), clock_->time(), clock_->realtimeSinceStartup());
  hooks_->Run(FramePhase::Clocks);
  lifeCycle_->RunStarts();
  hooks_->Run(FramePhase::Starts);
  while (clock_->BeginFixedStep()) RunFixedStepBody();
  hooks_->Run(FramePhase::Input);
  lifeCycle_->RunUpdates();
  hooks_->Run(FramePhase::Updates);
  scheduler_->RunFramePhase();
  hooks_->Run(FramePhase::Routines);
  hooks_->Run(FramePhase::Tweens);
  lifeCycle_->RunLateUpdates();
  hooks_->Run(FramePhase::LateUpdates);
  hooks_->Run(FramePhase::SceneActivation);
  hooks_->Run(FramePhase::Render);
  scheduler_->RunEndOfFrame();
  hooks_->Run(FramePhase::EndOfFrame);
  // Queued destroys wait until rendering and the end-of-frame work are done.
  destroys_->RunDestroys();
  hooks_->Run(FramePhase::Destroys);
}

void World::Step(int32_t frames, float deltaTime) {
  for (int32_t i = 0; i < frames; ++i) Step(deltaTime);
}

void World::RunFixedStep() {
  FrameScope frame(inFrame_);
  LifeCycle::Guard guard(*lifeCycle_);
  clock_->BeginDirectFixedStep();
  RunFixedStepBody();
}

void World::RunFixedStepBody() {
  // Ends the fixed step from a destructor, so the clock leaves it even when a callback throws.
  struct EndFixedStep {
    FrameClock& clock;
    ~EndFixedStep() { clock.EndFixedStep(); }
  } end{*clock_};
  lifeCycle_->RunFixedUpdates();
  DeliveredContacts contacts;
  // Runs after the fixed updates, so physics works with what they changed in this same step.
  PhysicsStep::Run(contacts);
  hooks_->Run(FramePhase::FixedStep);
  scheduler_->RunFixedStep();
}

template <class Frame>
void World::RunOnRealClock(float framesPerSecond, Frame&& more) {
  using Clock = std::chrono::steady_clock;
  // Written as a negation so that NaN is rejected along with zero and negative rates.
  if (!(framesPerSecond > 0)) throw support::lang::ArgumentOutOfRangeError("frames per second must be above 0");
  const auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
  // Drops a quit request left from before, which would otherwise end this run before its first
  // frame.
  quitRequested_ = false;
  auto last = Clock::now();
  auto next = last + frameLength;
  bool first = true;
  while (!quitRequested_ && more()) {
    const auto now = Clock::now();
    // The first frame counts one nominal frame; later ones as long as they really took.
    const float step = first ? static_cast<float>(1.0 / framesPerSecond) : std::chrono::duration<float>(now - last).count();
    first = false;
    last = now;
    Step(step);
    // Returns at once when the deadline has passed. At 50 frames per second, a first frame of 70
    // ms misses its 20 ms deadline; the next, 40 ms, is past too, so it moves to about 90 ms.
    std::this_thread::sleep_until(next);
    next += frameLength;
    // After a long frame, hold the rate from now on instead of racing to catch up.
    if (next < Clock::now()) next = Clock::now() + frameLength;
  }
}

void World::RunFrames(int32_t frames, float framesPerSecond) {
  int32_t done = 0;
  // For 3 frames the test passes at 0, 1 and 2 and fails at 3; zero or a negative count runs none.
  RunOnRealClock(framesPerSecond, [&] { return done++ < frames; });
}

void World::RunSeconds(float seconds, float framesPerSecond) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                          std::chrono::duration<double>(seconds));
  // Tested only between frames, so the last frame may run past the end.
  RunOnRealClock(framesPerSecond, [&] { return std::chrono::steady_clock::now() < end; });
}

}  // namespace engine
