#pragma once
// A lazily created process-wide instance of a plain class.
//
// A subclass declares a private parameterless constructor and befriends Singleton<T>, so nothing
// else can make instances; a type without such a constructor does not compile (the managed form
// found out at run time and logged "private ctor() not found!"; here the compiler says it).

#include <type_traits>

namespace BrimelFrame {

template <class T>
class Singleton {
 public:
  static T* Instance() {
    // Function-local static: created on first read, once, and lives for the whole run.
    static T* instance = new T();
    return instance;
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;
};

}  // namespace BrimelFrame
