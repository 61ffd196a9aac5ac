#pragma once
// A handle to an engine object. It holds the object's memory (a shared pointer), so a callback that
// outlives its owner can still test the handle and read the id and name; once the object is
// destroyed the handle reads as null: `if (!ref)`, Get() is null, and -> or * raise
// NullReferenceError. Handles compare by identity; a destroyed or empty one equals nullptr.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
// Raises NullReferenceError for an empty handle (null) or a destroyed object.
[[noreturn]] void ThrowMissingObject(const Object* object);
}  // namespace detail

template <class T>
class Ref {
 public:
  using element_type = T;

  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  explicit Ref(std::shared_ptr<T> object) : object_(std::move(object)) {}
  // A handle to an object the engine owns (through a shared pointer), e.g. Ref<Foo>(this).
  explicit Ref(T* object) {
    if (object) object_ = std::static_pointer_cast<T>(static_cast<Object*>(object)->shared_from_this());
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : object_(other.Shared()) {}  // NOLINT(google-explicit-constructor)
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(Ref<U>&& other) : object_(std::move(other).TakeShared()) {}  // NOLINT(google-explicit-constructor)

  // True while the object exists: not empty, not destroyed.
  explicit operator bool() const { return object_ && object_->IsAlive(); }
  // Null once destroyed.
  T* Get() const { return *this ? object_.get() : nullptr; }
  T& operator*() const {
    if (!*this) detail::ThrowMissingObject(object_.get());
    return *object_;
  }
  T* operator->() const { return &**this; }

  // The object whatever its state; null only for an empty handle.
  T* Raw() const { return object_.get(); }
  const std::shared_ptr<T>& Shared() const& { return object_; }
  std::shared_ptr<T> TakeShared() && { return std::move(object_); }
  bool HasTarget() const { return object_ != nullptr; }
  void Reset() { object_.reset(); }

  // Readable after destroy; an empty handle raises NullReferenceError.
  int32_t GetInstanceID() const { return Target().GetInstanceID(); }
  const std::string& GetName() const { return Target().GetName(); }

  // The same object as U, empty when it is not one.
  template <class U>
  Ref<U> Cast() const {
    return Ref<U>(std::dynamic_pointer_cast<U>(object_));
  }

  const Object* Identity() const { return object_.get(); }

 private:
  const Object& Target() const {
    if (!object_) detail::ThrowMissingObject(nullptr);
    return *object_;
  }

  std::shared_ptr<T> object_;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
  return a.Identity() == b.Identity();
}

template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
  return !a;
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
    return std::hash<const engine::Object*>()(ref.Identity());
  }
};
