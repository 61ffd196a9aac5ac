#pragma once
// A callable with identity. Two delegates are equal when they call the same method on the same target,
// the same free function, or carry the same explicit key; every "remove this handler", "refuse a
// duplicate" and "last occurrence" rule relies on this equality. A callable without a key gets an
// identity of its own that its copies share.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "support/lang/Exceptions.h"

namespace support::lang {

template <class Signature>
class Delegate;

namespace detail {

template <class T>
struct IsDelegate : std::false_type {};
template <class Signature>
struct IsDelegate<Delegate<Signature>> : std::true_type {};

template <class F>
bool IsEmptyCallable(const F& callable) {
  if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>) {
    return callable == nullptr;
  } else if constexpr (requires { callable == nullptr; }) {
    return callable == nullptr;  // std::function and the like
  } else {
    return false;
  }
}

inline constexpr const char* kNullReferenceText = "Object reference not set to an instance of an object.";

}  // namespace detail

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  using Signature = R(Args...);

  Delegate() = default;
  Delegate(std::nullptr_t) {}  // NOLINT: a null delegate reads naturally as nullptr

  // A free function; identity is the function's address. A null pointer gives a null delegate.
  template <class FR, class... FArgs>
    requires std::is_invocable_r_v<R, FR (*)(FArgs...), Args...>
  Delegate(FR (*function)(FArgs...)) {  // NOLINT: implicit, like a method group
    if (function == nullptr) return;
    using Function = FR (*)(FArgs...);
    kind_ = Kind::Function;
    StoreBytes(function);
    invoke_ = &InvokeFunction<Function>;
  }

  // Any callable without a key: a fresh identity, shared by the delegate's copies.
  template <class F>
    requires(!detail::IsDelegate<std::remove_cvref_t<F>>::value && !std::is_pointer_v<std::decay_t<F>> &&
             !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
  Delegate(F&& callable) {  // NOLINT: implicit so lambdas pass where handlers are expected
    StoreCallable(std::forward<F>(callable));
    if (callable_) {
      kind_ = Kind::Unique;
      target_ = callable_.get();
    }
  }

  // A callable identified by a key (an owner's address): delegates with the same key are equal.
  // A null key gives the callable an identity of its own.
  template <class F>
    requires std::is_invocable_r_v<R, std::decay_t<F>&, Args...>
  Delegate(const void* key, F&& callable) {
    StoreCallable(std::forward<F>(callable));
    if (!callable_) return;
    kind_ = key != nullptr ? Kind::KeyPointer : Kind::Unique;
    target_ = key != nullptr ? key : callable_.get();
  }

  // A callable identified by an integer id; ids never equal pointer keys.
  template <std::integral Id, class F>
    requires std::is_invocable_r_v<R, std::decay_t<F>&, Args...>
  Delegate(Id id, F&& callable) {
    StoreCallable(std::forward<F>(callable));
    if (!callable_) return;
    kind_ = Kind::KeyId;
    StoreBytes(static_cast<std::int64_t>(id));
  }

  // A member function bound to its object (const members on const objects too). Identity is the
  // object's address and the member pointer's bytes. A null object raises, as reading `obj.Method` would.
  template <class C, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, C*, Args...>
  static Delegate Bind(C* object, M method) {
    if (object == nullptr) throw NullReferenceError(detail::kNullReferenceText);
    if (method == nullptr) throw ArgumentError("Delegate to a null method.");
    static_assert(sizeof(M) <= kMethodBytes, "member pointer larger than the delegate's storage");
    Delegate delegate;
    delegate.kind_ = Kind::Member;
    delegate.target_ = static_cast<const void*>(object);
    delegate.StoreBytes(method);
    delegate.invoke_ = &InvokeMember<C, M>;
    return delegate;
  }

  // Invoking a null delegate raises NullReferenceError.
  R operator()(Args... args) const {
    if (invoke_ == nullptr) throw NullReferenceError(detail::kNullReferenceText);
    return invoke_(*this, std::forward<Args>(args)...);
  }

  explicit operator bool() const { return invoke_ != nullptr; }

  // True for a free function or a bound member: such a delegate owns nothing, and its call reads
  // nothing of the delegate once it has begun, so the delegate may be destroyed while the call runs.
  bool OwnsNothing() const { return callable_ == nullptr; }

  // The bound object for member delegates, the key for keyed ones; null otherwise.
  const void* Target() const {
    return kind_ == Kind::Member || kind_ == Kind::KeyPointer ? target_ : nullptr;
  }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.kind_ == b.kind_ && a.target_ == b.target_ && a.method_ == b.method_;
  }
  friend bool operator==(const Delegate& a, std::nullptr_t) { return !a; }

  std::size_t Hash() const {
    std::size_t hash = std::hash<const void*>{}(target_) ^ (static_cast<std::size_t>(kind_) << 1);
    for (std::size_t offset = 0; offset < kMethodBytes; offset += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, method_.data() + offset, sizeof(word));
      hash = hash * 1099511628211ULL ^ std::hash<std::uint64_t>{}(word);
    }
    return hash;
  }

 private:
  enum class Kind : std::uint8_t { Null, Function, Member, Unique, KeyPointer, KeyId };
  static constexpr std::size_t kMethodBytes = 16;
  using Invoker = R (*)(const Delegate&, Args&&...);

  template <class T>
  void StoreBytes(const T& value) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= kMethodBytes);
    std::memcpy(method_.data(), &value, sizeof(T));
  }

  template <class T>
  T LoadBytes() const {
    T value;
    std::memcpy(&value, method_.data(), sizeof(T));
    return value;
  }

  template <class F>
  void StoreCallable(F&& callable) {
    using Callable = std::decay_t<F>;
    if (detail::IsEmptyCallable(callable)) return;
    callable_ = std::make_shared<Callable>(std::forward<F>(callable));
    invoke_ = &InvokeCallable<Callable>;
  }

  template <class Function>
  static R InvokeFunction(const Delegate& self, Args&&... args) {
    return static_cast<R>(std::invoke(self.LoadBytes<Function>(), std::forward<Args>(args)...));
  }

  template <class C, class M>
  static R InvokeMember(const Delegate& self, Args&&... args) {
    // The pointer was stored from a C*, so casting the constness back is sound.
    C* object = static_cast<C*>(const_cast<void*>(self.target_));
    return static_cast<R>(std::invoke(self.LoadBytes<M>(), object, std::forward<Args>(args)...));
  }

  template <class Callable>
  static R InvokeCallable(const Delegate& self, Args&&... args) {
    return static_cast<R>(std::invoke(*static_cast<Callable*>(self.callable_.get()), std::forward<Args>(args)...));
  }

  Kind kind_ = Kind::Null;
  const void* target_ = nullptr;
  std::array<unsigned char, kMethodBytes> method_{};
  std::shared_ptr<void> callable_;
  Invoker invoke_ = nullptr;
};

}  // namespace support::lang

template <class Signature>
struct std::hash<support::lang::Delegate<Signature>> {
  std::size_t operator()(const support::lang::Delegate<Signature>& delegate) const { return delegate.Hash(); }
};
