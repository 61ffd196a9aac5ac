#pragma once
// The life-cycle driver of one world: callbacks on activation and enable changes, the start queue,
// the per-frame lists and destroy sequences (the deferred destroy queue is engine/core/DestroyQueue).
//
// Destroy sequence (immediate form; the deferred one runs it in the destroy phase): the object and
// its whole subtree are marked as being destroyed; disable on every enabled component of the
// active subtree; their routines end; destroy callback on every component; then all is absent.
// Parents go before children. Objects destroyed while callbacks run keep their memory until the
// outermost engine call returns (a Guard), so a callback may destroy its own object.

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/BehaviourList.h"
#include "engine/scene/CallbackFailure.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class ObjectRegistry;

class LifeCycle {
 public:
  class Guard {
   public:
    explicit Guard(LifeCycle& lifeCycle) : lifeCycle_(lifeCycle) { ++lifeCycle_.depth_; }
    ~Guard() {
      if (--lifeCycle_.depth_ == 0) lifeCycle_.ReleaseDestroyed();
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    LifeCycle& lifeCycle_;
  };

  // The running world's; raises InvalidOperationError when no world runs.
  static LifeCycle& Current();

  explicit LifeCycle(ObjectRegistry& objects) : objects_(objects) {}
  LifeCycle(const LifeCycle&) = delete;
  LifeCycle& operator=(const LifeCycle&) = delete;

  // The object's active-in-hierarchy state may have changed (own flag, parent, scene built).
  void HierarchyChanged(SceneObject& object, CallbackFailure onFailure);
  // Brings a behaviour to the state its flags ask for: wakes, enables or disables it.
  void Sync(Behaviour& behaviour, CallbackFailure onFailure);
  void Attach(SceneObject& object, std::shared_ptr<Component> component, uint8_t callbacks);

  void DestroyObject(SceneObject& object);
  void DestroyComponent(Component& component);
  // Destroys every scene object (the world's end).
  void DestroyAll(const std::vector<std::shared_ptr<SceneObject>>& objects);

  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();

  // Keeps a destroyed object's memory until the outermost engine call returns.
  void KeepUntilReturn(std::shared_ptr<Object> object);

 private:
  class Errors;
  template <class Item>
  class StackMark;

  // Sets the flag on the node and the subtree that follows it, recording them parents first.
  void MarkActive(SceneObject& node, bool active);

  void Sync(Behaviour& behaviour, Errors& errors);
  // Joins the start queue, or the per-frame lists once started.
  void Enlist(Behaviour& behaviour);
  void JoinFrameLists(Behaviour& behaviour);
  void Delist(Behaviour& behaviour);
  void ReleaseComponent(Component& component);
  void ReleaseDestroyed();

  ObjectRegistry& objects_;
  BehaviourList updates_{0};
  BehaviourList lateUpdates_{1};
  BehaviourList fixedUpdates_{2};
  std::vector<Ref<Behaviour>> pendingStarts_;
  std::vector<Ref<Behaviour>> startBatch_;
  std::vector<std::shared_ptr<Object>> destroyed_;
  // Scratch stacks of the hierarchy passes, kept between calls so that a pass allocates nothing.
  std::vector<SceneObject*> changedStack_;
  std::vector<Behaviour*> behaviourStack_;
  int depth_ = 0;
};

}  // namespace engine
