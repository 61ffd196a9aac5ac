#pragma once
// Base of every engine object (scene objects, components, assets). The engine owns objects through
// shared pointers; code holds engine::Ref<T>, which reads as null once the object is destroyed while
// its id and name stay readable.
//
// Destroying runs the object's own sequence once: Destroy queues it for the end of the frame,
// DestroyImmediate runs it at once. While its sequence runs the object still counts as alive; a
// second destroy, a destroy from inside the sequence or of an absent object does nothing.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

template <class T>
class Ref;

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int32_t GetInstanceID() const { return instanceId_; }
  const std::string& GetName() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // False once the object was destroyed (after its destroy callbacks ran).
  bool IsAlive() const { return !destroyed_; }
  // True from the start of the destroy sequence on.
  bool IsDestroying() const { return destroying_ || destroyed_; }

  // At the end of the current frame; at once when no world runs.
  static void Destroy(Object* object);
  static void Destroy(const Ref<Object>& object);
  static void DestroyImmediate(Object* object);
  static void DestroyImmediate(const Ref<Object>& object);
  // Marks a root scene object (or the object of a component) to survive single scene loads.
  static void DontDestroyOnLoad(Object* object);
  static void DontDestroyOnLoad(const Ref<Object>& object);

 protected:
  explicit Object(std::string name = {});

  // The destroy sequence of this kind of object. The base has no callbacks: it only marks the
  // object destroyed. Overrides start with BeginDestroy and end with MarkDestroyed.
  virtual void DestroyNow();
  // The survive-scene-load mark; assets ignore it.
  virtual void KeepAcrossSceneLoads() {}

  // False when the object is already destroyed or being destroyed; otherwise starts the sequence.
  bool BeginDestroy();
  void MarkDestroyed() {
    destroying_ = false;
    destroyed_ = true;
  }

 private:
  friend class DestroyQueue;

  int32_t instanceId_;
  std::string name_;
  bool destroyed_ = false;
  bool destroying_ = false;
  bool destroyQueued_ = false;
};

}  // namespace engine
