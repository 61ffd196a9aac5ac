#pragma once
// The name -> method table of animation events. A component type registers each method once, with
// no argument or a string, float or int one; an event goes to every component of the object whose
// type has the name (derived types count; for each component the first matching registration).
// Exceptions from the methods are logged on the error channel and delivery goes on.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/AnimationEvent.h"
#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

class AnimationEvents {
 public:
  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    Add<T>(std::move(name), [method](T& target, const AnimationEvent&) { (target.*method)(); });
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(const std::string&)) {
    Add<T>(std::move(name), [method](T& target, const AnimationEvent& e) { (target.*method)(e.stringParameter); });
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(float)) {
    Add<T>(std::move(name), [method](T& target, const AnimationEvent& e) { (target.*method)(e.floatParameter); });
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(int32_t)) {
    Add<T>(std::move(name), [method](T& target, const AnimationEvent& e) { (target.*method)(e.intParameter); });
  }

  // Delivers the event to the object's components; the number of methods called.
  static int32_t Send(SceneObject& object, const AnimationEvent& event);

 private:
  // Calls the method when the component is a T; false when it is not.
  using Invoker = std::function<bool(Component&, const AnimationEvent&)>;

  template <class T>
  static void Add(std::string name, std::function<void(T&, const AnimationEvent&)> call) {
    AddInvoker(std::type_index(typeid(T)), std::move(name), [call = std::move(call)](Component& c, const AnimationEvent& e) {
      T* target = dynamic_cast<T*>(&c);
      if (!target) return false;
      call(*target, e);
      return true;
    });
  }
  // A second registration of the same type and name replaces the first.
  static void AddInvoker(std::type_index type, std::string name, Invoker invoker);
};

}  // namespace engine
