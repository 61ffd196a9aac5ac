#pragma once
// The name -> method table of delayed calls by name (Behaviour::Invoke). A behaviour type registers
// each method without arguments once under its name; a call goes to the registration of the
// behaviour's own type or, failing that, to the first registration of a type it derives from.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Behaviour;

class InvokableMethods {
 public:
  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    Add({std::type_index(typeid(T)),
         [](const Behaviour& target) { return dynamic_cast<const T*>(&target) != nullptr; },
         [method](Behaviour& target) { (static_cast<T&>(target).*method)(); }},
        std::move(name));
  }

  // Calls the method; false when the behaviour's type has none of that name.
  static bool Call(Behaviour& target, std::string_view name);
  static bool Has(const Behaviour& target, std::string_view name);

 private:
  struct Registration {
    std::type_index type;
    bool (*accepts)(const Behaviour&);
    std::function<void(Behaviour&)> call;
  };

  // A second registration of the same type and name replaces the first.
  static void Add(Registration registration, std::string name);
  static const Registration* Find(const Behaviour& target, std::string_view name);
  static std::map<std::string, std::vector<Registration>, std::less<>>& Methods();
};

}  // namespace engine
