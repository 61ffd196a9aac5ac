/*
 * Holds an object at most once, by a flag on the object itself, and destroys in rounds until none
 * is pending.
 */
#include "engine/core/DestroyQueue.h"

#include "engine/core/Object.h"

namespace engine {

void DestroyQueue::Queue(Object& object) {
  if (object.IsDestroying() || object.destroyQueued_) return;
  object.destroyQueued_ = true;
  pending_.emplace_back(&object);
}

void DestroyQueue::RunDestroys() {
  while (!pending_.empty()) {
    // Destroy callbacks may queue more objects; these go to pending_, not into the vector being
    // walked.
    batch_.swap(pending_);
    for (const auto& entry : batch_) {
      Object* object = entry.Raw();
      object->destroyQueued_ = false;
      Object::DestroyImmediate(object);
    }
    batch_.clear();
  }
}

void DestroyQueue::Clear() { pending_.clear(); }

}  // namespace engine
