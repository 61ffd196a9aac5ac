/*
 * Drives behaviours from attachment to release. A change of flags leads to Sync, which compares
 * the state a behaviour should have with live_ and runs the wake, enable or disable callback. An
 * enabled behaviour waits in pendingStarts_ until RunStarts starts it and puts it on the per-frame
 * lists that the other Run methods walk. Destruction marks first, lets Sync deliver the disables,
 * then runs the destroy callbacks and releases. Callbacks may re-enter all of this, so flags are
 * written before a callback and read again after it, while depth_ delays the freeing of memory.
 */
#include "engine/scene/LifeCycle.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RunningWorld.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/ReleasedComponentHook.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/lang/ExceptionText.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

void LogException(std::exception_ptr error, const Object* context) {
  Log::Error(support::lang::ExceptionText(error, "unknown exception in a callback"), context);
}

}  // namespace

// Collects callback exceptions by the policy of the call that runs the callbacks.
class LifeCycle::Errors {
 public:
  explicit Errors(CallbackFailure mode) : mode_(mode) {}

  template <class Call>
  void Run(const Object* context, Call&& call) {
    try {
      call();
    } catch (...) {
      // Only Rethrow fills first_; under Log it stays empty and RaiseFirst does nothing.
      if (mode_ == CallbackFailure::Rethrow && !first_) {
        first_ = std::current_exception();
      } else {
        LogException(std::current_exception(), context);
      }
    }
  }

  void RaiseFirst() {
    if (first_) std::rethrow_exception(std::exchange(first_, nullptr));
  }

 private:
  CallbackFailure mode_;
  std::exception_ptr first_;
};

LifeCycle& LifeCycle::Current() {
  return RunningWorld::Get().lifeCycle();
}

// Drops what a pass pushed onto a scratch stack, also when a callback's exception passes through.
template <class Item>
class LifeCycle::StackMark {
 public:
  explicit StackMark(std::vector<Item>& stack) : stack_(stack), base_(stack.size()) {}
  // Marks must end in reverse order of creation, which scoping ensures; the entries below base_
  // belong to outer passes.
  ~StackMark() { stack_.resize(base_); }
  StackMark(const StackMark&) = delete;
  StackMark& operator=(const StackMark&) = delete;
  std::size_t base() const { return base_; }

 private:
  std::vector<Item>& stack_;
  std::size_t base_;
};

void LifeCycle::MarkActive(SceneObject& node, bool active) {
  node.activeInHierarchy_ = active;
  changedStack_.push_back(&node);
  for (Transform* child : node.transform_.Raw()->children_) {
    SceneObject& childObject = *child->sceneObject().Raw();
    // A child that is switched off itself stops the descent, so nothing below it is recorded. When
    // activating a root whose child A is off, A and its descendants keep their flags and get no
    // callbacks.
    if (childObject.activeSelf_ && childObject.activeInHierarchy_ != active) MarkActive(childObject, active);
  }
}

void LifeCycle::HierarchyChanged(SceneObject& object, CallbackFailure onFailure) {
  const bool active = object.ShouldBeActiveInHierarchy();
  if (active == object.activeInHierarchy_) return;
  // The guard also keeps every object and component destroyed by a callback in memory until the
  // outermost call returns, so the raw pointers on the scratch stacks stay valid for the whole pass.
  Guard guard(*this);

  // The flags of the whole subtree change first, so that callbacks see a consistent hierarchy.
  // Nested passes (started by callbacks) push above this pass's entries and drop them again.
  StackMark<SceneObject*> changed(changedStack_);
  MarkActive(object, active);
  // The end is fixed before any callback runs, and the loops use indexes because a nested pass may
  // push and reallocate the vector.
  const std::size_t changedEnd = changedStack_.size();

  Errors errors(onFailure);
  for (std::size_t i = changed.base(); i < changedEnd; ++i) {
    SceneObject& current = *changedStack_[i];
    // A callback earlier in this pass may have destroyed this object.
    if (!current.IsAlive() || current.behaviourCount_ == 0) continue;
    // The behaviours as they are now: callbacks may add or destroy components.
    StackMark<Behaviour*> behaviours(behaviourStack_);
    for (const auto& component : current.components_) {
      if (component->behaviour_) behaviourStack_.push_back(component->behaviour_);
    }
    const std::size_t behavioursEnd = behaviourStack_.size();
    if (behavioursEnd == behaviours.base()) continue;
    for (std::size_t b = behaviours.base(); b < behavioursEnd; ++b) Sync(*behaviourStack_[b], errors);
    // The flag is read again because a callback may have reactivated the object, in which case its
    // routines go on. Otherwise routines end on every collected behaviour, including those that
    // were already disabled.
    if (!current.activeInHierarchy_) {
      for (std::size_t b = behaviours.base(); b < behavioursEnd; ++b) behaviourStack_[b]->StopAllRoutines();
    }
  }
  errors.RaiseFirst();
}

void LifeCycle::Sync(Behaviour& behaviour, CallbackFailure onFailure) {
  Errors errors(onFailure);
  Sync(behaviour, errors);
  errors.RaiseFirst();
}

void LifeCycle::Sync(Behaviour& behaviour, Errors& errors) {
  if (!behaviour.IsAlive()) return;
  const SceneObject* object = behaviour.sceneObject_.Raw();
  if (!object) return;
  if (object->activeInHierarchy_ && !behaviour.awoken_ && !behaviour.IsDestroying()) {
    // Set before the call, so that a nested Sync reached from Awake cannot wake the behaviour
    // twice. An Awake that throws still counts as done.
    behaviour.awoken_ = true;
    errors.Run(&behaviour, [&] { behaviour.Awake(); });
  }
  // The wake may have changed anything; read the state again.
  const bool wanted = behaviour.IsAlive() && !behaviour.IsDestroying() && behaviour.awoken_ && behaviour.enabled_ &&
                      object->activeInHierarchy_;
  if (wanted && !behaviour.live_) {
    // The flag and the lists change before OnEnable. If OnEnable disables its own behaviour, the
    // nested Sync then sees it live, delists it and runs OnDisable.
    behaviour.live_ = true;
    Enlist(behaviour);
    errors.Run(&behaviour, [&] { behaviour.OnEnable(); });
  } else if (!wanted && behaviour.live_) {
    behaviour.live_ = false;
    Delist(behaviour);
    errors.Run(&behaviour, [&] { behaviour.OnDisable(); });
  }
}

void LifeCycle::Enlist(Behaviour& behaviour) {
  if (behaviour.started_) {
    JoinFrameLists(behaviour);
  } else if (!behaviour.startQueued_) {
    // Delist leaves the start queue alone, so a behaviour disabled and enabled again before its
    // start keeps its one entry and its place.
    behaviour.startQueued_ = true;
    pendingStarts_.emplace_back(&behaviour);
  }
}

void LifeCycle::JoinFrameLists(Behaviour& behaviour) {
  // A behaviour stores one position per list. A second entry would overwrite that position, and
  // Remove could then no longer reach the first.
  if ((behaviour.callbacks_ & kUpdateCallback) && !updates_.Contains(behaviour)) updates_.Add(behaviour);
  if ((behaviour.callbacks_ & kLateUpdateCallback) && !lateUpdates_.Contains(behaviour)) lateUpdates_.Add(behaviour);
  if ((behaviour.callbacks_ & kFixedUpdateCallback) && !fixedUpdates_.Contains(behaviour)) fixedUpdates_.Add(behaviour);
}

void LifeCycle::Delist(Behaviour& behaviour) {
  updates_.Remove(behaviour);
  lateUpdates_.Remove(behaviour);
  fixedUpdates_.Remove(behaviour);
}

void LifeCycle::Attach(SceneObject& object, std::shared_ptr<Component> component, uint8_t callbacks) {
  Guard guard(*this);
  component->sceneObject_ = Ref<SceneObject>(&object);
  // The qualified call names the component alone; the override would rename the scene object.
  component->Object::SetName(object.GetName());
  Behaviour* behaviour = component->behaviour_;
  // Must precede Sync, because JoinFrameLists picks the lists from this mask.
  if (behaviour) behaviour->callbacks_ = callbacks;
  object.components_.push_back(std::move(component));
  if (behaviour) ++object.behaviourCount_;
  // Runs last, so that Awake finds the component already on its object. On an inactive object the
  // wake waits for HierarchyChanged.
  if (behaviour && object.activeInHierarchy_) Sync(*behaviour, CallbackFailure::Rethrow);
}

void LifeCycle::DestroyObject(SceneObject& root) {
  if (!root.BeginDestroy()) return;
  Guard guard(*this);

  struct Doomed {
    Ref<SceneObject> object;
    std::vector<std::shared_ptr<Component>> components;
  };
  // Holds shared ownership of the components, so a callback that changes an object's component
  // list cannot invalidate the loops below.
  std::vector<Doomed> doomed;
  // Parents before children. A child already being destroyed on its own finishes on its own.
  auto collect = [&doomed](auto& self, SceneObject& node) -> void {
    Doomed entry{Ref<SceneObject>(&node), {}};
    for (const auto& component : node.components_) {
      if (component->BeginDestroy()) entry.components.push_back(component);
    }
    doomed.push_back(std::move(entry));
    for (Transform* child : node.transform_.Raw()->children_) {
      SceneObject& childObject = *child->sceneObject().Raw();
      if (childObject.BeginDestroy()) self(self, childObject);
    }
  };
  collect(collect, root);

  Errors errors(CallbackFailure::Log);
  // Each stage covers the whole subtree before the next begins, so no destroy callback runs until
  // every collected behaviour has had its disable and lost its routines.
  for (auto& entry : doomed) {
    for (auto& component : entry.components) {
      if (component->behaviour_) Sync(*component->behaviour_, errors);
    }
  }
  for (auto& entry : doomed) {
    for (auto& component : entry.components) {
      if (component->behaviour_) component->behaviour_->StopAllRoutines();
    }
  }
  for (auto& entry : doomed) {
    for (auto& component : entry.components) errors.Run(component.get(), [&] { component->DestroyCallback(); });
  }

  for (auto& entry : doomed) {
    SceneObject& object = *entry.object.Raw();
    for (auto& component : entry.components) ReleaseComponent(*component);
    Transform& transform = *object.transform_.Raw();
    // Only the root has to leave the child list of a surviving parent; links within the subtree
    // are simply cleared.
    if (&object == &root) transform.Detach();
    for (Transform* child : transform.children_) child->parent_ = nullptr;
    transform.children_.clear();
    transform.parent_ = nullptr;
    object.activeInHierarchy_ = false;
    // Takes all components, including one whose own destroy is still running further up the call
    // stack; the guard keeps it in memory until that call has finished.
    for (auto& component : object.components_) destroyed_.push_back(std::move(component));
    object.components_.clear();
    object.behaviourCount_ = 0;
    object.transform_.Reset();
    object.MarkDestroyed();
    if (auto owned = objects_.Remove(object)) destroyed_.push_back(std::move(owned));
  }
}

void LifeCycle::DestroyComponent(Component& component) {
  if (dynamic_cast<Transform*>(&component)) {
    if (!component.IsDestroying()) {
      Log::Error("Cannot destroy the transform of '" + component.GetName() + "'; destroy the scene object instead",
                 &component);
    }
    return;
  }
  if (!component.BeginDestroy()) return;
  Guard guard(*this);
  // The erase below drops the object's ownership, and this reference keeps the component usable
  // until it moves to destroyed_.
  std::shared_ptr<Object> keep = component.shared_from_this();
  Errors errors(CallbackFailure::Log);
  if (Behaviour* behaviour = component.behaviour_) {
    Sync(*behaviour, errors);
    behaviour->StopAllRoutines();
  }
  errors.Run(&component, [&] { component.DestroyCallback(); });
  ReleaseComponent(component);
  if (SceneObject* object = component.sceneObject_.Raw()) {
    const auto erased =
        std::erase_if(object->components_, [&](const std::shared_ptr<Component>& c) { return c.get() == &component; });
    // A callback may have destroyed the whole object, which empties the list and zeroes the count.
    // Nothing is erased then, and the count must not drop below zero.
    if (erased > 0 && component.behaviour_) --object->behaviourCount_;
  }
  destroyed_.push_back(std::move(keep));
}

void LifeCycle::ReleaseComponent(Component& component) {
  if (Behaviour* behaviour = component.behaviour_) {
    behaviour->live_ = false;
    Delist(*behaviour);
    behaviour->StopAllRoutines();
    if (behaviour->startQueued_) {
      behaviour->startQueued_ = false;
      std::erase_if(pendingStarts_, [behaviour](const Ref<Behaviour>& queued) { return queued.Raw() == behaviour; });
    }
  }
  component.MarkDestroyed();
  if (ReleasedComponentHook hook = GetReleasedComponentHook()) hook(component);
}

void LifeCycle::DestroyAll(const std::vector<std::shared_ptr<SceneObject>>& objects) {
  Guard guard(*this);
  for (const auto& object : objects) {
    // Children go with their root, and a callback may already have destroyed an object later in
    // the list.
    if (object->IsAlive() && !object->parentObject()) DestroyObject(*object);
  }
  pendingStarts_.clear();
}

void LifeCycle::RunStarts() {
  // Repeats until the queue is empty, so a behaviour enabled by another's Start also starts in
  // this call. Swapping lets new entries join pendingStarts_ without disturbing the batch being
  // walked.
  while (!pendingStarts_.empty()) {
    startBatch_.swap(pendingStarts_);
    for (const auto& entry : startBatch_) {
      Behaviour& behaviour = *entry.Raw();
      // Cleared even when the start is skipped, so that a behaviour disabled before its turn can
      // queue again on its next enable.
      behaviour.startQueued_ = false;
      if (!behaviour.IsAlive() || behaviour.started_ || !behaviour.live_) continue;
      behaviour.started_ = true;
      // Joins before Start runs, so that a Start which disables its own behaviour takes it off the
      // lists again.
      JoinFrameLists(behaviour);
      try {
        behaviour.Start();
      } catch (...) {
        LogException(std::current_exception(), &behaviour);
      }
    }
    startBatch_.clear();
  }
}

void LifeCycle::RunFixedUpdates() {
  fixedUpdates_.ForEach([](Behaviour& behaviour) {
    // Caught per behaviour, so one failure does not keep the rest of the list from running.
    try {
      behaviour.FixedUpdate();
    } catch (...) {
      LogException(std::current_exception(), &behaviour);
    }
  });
}

void LifeCycle::RunUpdates() {
  updates_.ForEach([](Behaviour& behaviour) {
    try {
      behaviour.Update();
    } catch (...) {
      LogException(std::current_exception(), &behaviour);
    }
  });
}

void LifeCycle::RunLateUpdates() {
  lateUpdates_.ForEach([](Behaviour& behaviour) {
    try {
      behaviour.LateUpdate();
    } catch (...) {
      LogException(std::current_exception(), &behaviour);
    }
  });
}

void LifeCycle::KeepUntilReturn(std::shared_ptr<Object> object) {
  destroyed_.push_back(std::move(object));
  // With no guard open, no later destructor would release the object, so it happens here.
  if (depth_ == 0) ReleaseDestroyed();
}

void LifeCycle::ReleaseDestroyed() {
  while (!destroyed_.empty()) {
    // Destructors may add to destroyed_. Moving the batch out keeps them off the vector being
    // freed, and the loop picks up what they added.
    auto released = std::move(destroyed_);
    destroyed_.clear();
  }
}

}  // namespace engine
