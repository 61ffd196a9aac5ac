/*
 * Numbers the objects and routes their destruction. Destroy uses the running world's queue or,
 * without a world, DestroyImmediate, which the queue calls as well, so both ways end in the
 * virtual DestroyNow. An object moves from alive through destroying to destroyed and never back.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/DestroyQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/RunningWorld.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {
// Ids are unique for the whole run and never reused.
std::atomic<int32_t> nextInstanceId{1};
}  // namespace

namespace detail {
// Throws in either case: a destroyed object's memory is still held, so its name can go into the
// text.
void ThrowMissingObject(const Object* object) {
  if (!object) throw support::lang::NullReferenceError("Object reference not set to an instance of an object");
  throw support::lang::NullReferenceError("The object '" + object->GetName() +
                                          "' has been destroyed but is still being accessed");
}
}  // namespace detail

Object::Object(std::string name) : instanceId_(nextInstanceId.fetch_add(1)), name_(std::move(name)) {}

void Object::Destroy(Object* object) {
  if (!object || object->IsDestroying()) return;
  if (const RunningWorld* world = RunningWorld::Find()) {
    world->destroys().Queue(*object);
  } else {
    DestroyImmediate(object);
  }
}

void Object::Destroy(const Ref<Object>& object) { Destroy(object.Raw()); }

void Object::DestroyImmediate(Object* object) {
  if (!object || object->IsDestroying()) return;
  object->DestroyNow();
}

void Object::DestroyImmediate(const Ref<Object>& object) { DestroyImmediate(object.Raw()); }

void Object::DontDestroyOnLoad(Object* object) {
  // An object in the middle of its destroy sequence still passes this test.
  if (object && object->IsAlive()) object->KeepAcrossSceneLoads();
}

void Object::DontDestroyOnLoad(const Ref<Object>& object) { DontDestroyOnLoad(object.Raw()); }

void Object::DestroyNow() {
  if (BeginDestroy()) MarkDestroyed();
}

bool Object::BeginDestroy() {
  if (destroying_ || destroyed_) return false;
  // Set before an override runs its callbacks, so a destroy call from inside them returns early.
  destroying_ = true;
  return true;
}

}  // namespace engine
