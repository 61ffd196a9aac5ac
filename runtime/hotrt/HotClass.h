/*
 * Adapts ordinary C++ constructors and functions to the uniform form a HotType stores: a list of
 * parameter kinds and a callable over a span of HotValue. Template deduction reads the signature,
 * HotTraitsOf converts each argument on the way in, and the result is converted on the way out.
 * Each registration call returns the helper itself, so calls can be chained.
 */
#pragma once
// Registers a C++ class of a hot-update module with typed helpers:
//
//   registrar.Class<LoadingPanel>("HotFix_Vostre.UI_Hot.LoadingPanel")
//       .Constructor<>()
//       .Method("InitLoadingPanel", &LoadingPanel::InitLoadingPanel)
//       .StaticMethod("Version", &LoadingPanel::Version);
//
// Parameter and result types are those of HotValueTraits.h.

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/hotrt/HotType.h"
#include "runtime/hotrt/HotValueTraits.h"
#include "support/lang/Exceptions.h"

namespace runtime::hotrt {

template <class T>
class HotClass {
  static_assert(std::is_base_of_v<HotObject, T>, "hot-update classes derive from HotObject");

 public:
  explicit HotClass(HotType& type) : type_(type) {}

  template <class... Args>
  HotClass& Constructor() {
    // The kinds and the conversions come from the same Args, so the declared signature and the
    // unpacking cannot drift apart.
    type_.AddConstructor(HotConstructor({HotTraitsOf<Args>::kKind...}, [](std::span<const HotValue> arguments) {
      return Construct<Args...>(arguments, std::index_sequence_for<Args...>());
    }));
    return *this;
  }

  template <class R, class... Args>
  HotClass& Method(std::string name, R (T::*method)(Args...)) {
    return AddInstance<R, Args...>(std::move(name), [method](T& self, auto&&... args) { return (self.*method)(args...); });
  }
  template <class R, class... Args>
  HotClass& Method(std::string name, R (T::*method)(Args...) const) {
    return AddInstance<R, Args...>(std::move(name), [method](T& self, auto&&... args) { return (self.*method)(args...); });
  }

  template <class R, class... Args>
  HotClass& StaticMethod(std::string name, R (*function)(Args...)) {
    // The closure ignores its target object, so a static method can be called without one.
    type_.AddMethod(HotMethod(type_.FullName(), std::move(name), true, {HotTraitsOf<Args>::kKind...}, HotResultKind<R>(),
                              [function](HotObject*, std::span<const HotValue> arguments) {
                                return Call<R, Args...>(arguments, std::index_sequence_for<Args...>(),
                                                        [function](auto&&... args) { return function(args...); });
                              }));
    return *this;
  }

 private:
  template <class... Args, size_t... I>
  static HotObjectPtr Construct([[maybe_unused]] std::span<const HotValue> arguments, std::index_sequence<I...>) {
    // Pairs each type with its position: for two parameters this passes From(arguments[0]) and
    // From(arguments[1]). The indexing is unchecked, so the span must hold at least as many values
    // as the constructor has parameters. Call() relies on the same.
    return std::make_shared<T>(HotTraitsOf<Args>::From(arguments[I])...);
  }

  template <class R, class... Args, class Body, size_t... I>
  static HotValue Call([[maybe_unused]] std::span<const HotValue> arguments, std::index_sequence<I...>, const Body& body) {
    // A void result can't be passed to a converter, so the body runs for its effect and a default
    // HotValue stands for the result.
    if constexpr (std::is_void_v<R>) {
      body(HotTraitsOf<Args>::From(arguments[I])...);
      return HotValue();
    } else {
      return HotTraitsOf<R>::To(body(HotTraitsOf<Args>::From(arguments[I])...));
    }
  }

  template <class R, class... Args, class Body>
  HotClass& AddInstance(std::string name, Body body) {
    const std::string typeName = type_.FullName();
    // Copied before the name is moved into the HotMethod below. The closure owns both names, so
    // its error text doesn't depend on this helper still existing.
    const std::string methodName = name;
    type_.AddMethod(HotMethod(typeName, std::move(name), false, {HotTraitsOf<Args>::kKind...}, HotResultKind<R>(),
                              [typeName, methodName, body](HotObject* target, std::span<const HotValue> arguments) {
                                // Gives null for a null target as well as for an object of an
                                // unrelated class, so both raise the error below. Objects of
                                // classes derived from T are accepted.
                                T* self = dynamic_cast<T*>(target);
                                if (!self) {
                                  throw support::lang::ArgumentError(typeName + "." + methodName +
                                                                     " called on an object of another class");
                                }
                                return Call<R, Args...>(arguments, std::index_sequence_for<Args...>(),
                                                        [self, &body](auto&&... args) { return body(*self, args...); });
                              }));
    return *this;
  }

  // Borrowed, so the HotType must outlive this helper. The stored closures don't refer to the
  // helper, which may be a temporary.
  HotType& type_;
};

}  // namespace runtime::hotrt
