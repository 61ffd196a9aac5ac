#pragma once
// Objects by type, keyed by the type argument of the registration rather than the object's own type:
// an object registered under an interface is not found by its class.

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace BrimelFrame {

class IOCContainer {
 public:
  // Replaces an object registered earlier under T.
  template <class T>
  void Register(std::shared_ptr<T> instance) {
    RegisterObject(typeid(T), std::move(instance));
  }

  // Null when nothing is registered under T.
  template <class T>
  std::shared_ptr<T> Get() const {
    // Stored from a shared_ptr<T> under T's key, so the cast gives back exactly that pointer.
    return std::static_pointer_cast<T>(GetObject(typeid(T)));
  }

  void RegisterObject(std::type_index key, std::shared_ptr<void> instance);
  std::shared_ptr<void> GetObject(std::type_index key) const;

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> mInstances;
};

}  // namespace BrimelFrame
