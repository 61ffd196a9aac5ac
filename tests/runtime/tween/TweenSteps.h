#pragma once
// The manual clock of the tween tests: the default manager stepped by hand, and plain values to
// animate through getter/setter pairs.

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "runtime/tween/Tweens.h"

namespace vostre::test {

inline void Step(float scaled, float unscaled) { runtime::tween::TweenManager::Default().Update(scaled, unscaled); }
inline void Step(float delta) { Step(delta, delta); }
inline void Steps(int count, float delta) {
  for (int i = 0; i < count; ++i) Step(delta);
}

template <class T>
struct Animated {
  T value{};
  int writes = 0;

  runtime::tween::Getter<T> Get() {
    return [this] { return value; };
  }
  runtime::tween::Setter<T> Set() {
    return [this](T v) {
      value = v;
      ++writes;
    };
  }
};

// Records callback names in the order they fire.
struct CallLog {
  std::vector<std::string> calls;

  runtime::tween::TweenCallback Note(std::string name) {
    return [this, name = std::move(name)] { calls.push_back(name); };
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& call : calls) n += call == name ? 1 : 0;
    return n;
  }
};

}  // namespace vostre::test
