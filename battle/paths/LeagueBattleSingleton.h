#pragma once
// A process-wide object made on first use. The first use may come from any thread; the language
// makes the creation happen once.

template <class T>
class LeagueBattleSingleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }

 protected:
  LeagueBattleSingleton() = default;
};
