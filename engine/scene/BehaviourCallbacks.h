#pragma once
// Which per-frame callbacks a behaviour type overrides. The frame loop lists a behaviour only for
// the callbacks its type overrides, so that an empty default costs nothing per frame.

#include <cstdint>
#include <type_traits>

namespace engine {

class Behaviour;

enum BehaviourCallback : uint8_t {
  kUpdateCallback = 1,
  kLateUpdateCallback = 2,
  kFixedUpdateCallback = 4,
  kAllFrameCallbacks = 7,
};

// A friend of Behaviour, so it may name the protected defaults: `&T::Update` has the type
// `void (Behaviour::*)()` exactly when no class between Behaviour and T overrides it. An override
// that this probe may not name counts as an override.
struct BehaviourCallbacks {
  template <class T>
  static constexpr uint8_t Of() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
      return 0;
    } else {
      uint8_t mask = 0;
      if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) mask |= kUpdateCallback;
      } else {
        mask |= kUpdateCallback;
      }
      if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) mask |= kLateUpdateCallback;
      } else {
        mask |= kLateUpdateCallback;
      }
      if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) mask |= kFixedUpdateCallback;
      } else {
        mask |= kFixedUpdateCallback;
      }
      return mask;
    }
  }
};

}  // namespace engine
