#pragma once
// State that belongs to the running world but lives in a floor below it (screen facts, scripted
// input): PerWorld<T>::Get() gives the living world's T, made on first use, so every world starts
// from a fresh T and nothing carries over into the next one. Outside a world it gives one T of
// its own, fresh again after every world. A T with `static void AttachTo(const RunningWorld&,
// std::shared_ptr<T>)` is handed to its world when made (to add phase hooks that share it). Main
// thread only.

#include <cstdint>
#include <memory>

#include "engine/core/RunningWorld.h"

namespace engine {

template <class T>
class PerWorld {
 public:
  static T& Get() {
    const RunningWorld* world = RunningWorld::Find();
    const uint64_t serial = world ? world->serial() : 0;
    Slot& slot = TheSlot();
    if (!slot.value || slot.serial != serial) {
      // Shared, so that hooks holding it stay valid whatever ends first.
      slot.value = std::make_shared<T>();
      slot.serial = serial;
      if constexpr (requires { T::AttachTo(*world, slot.value); }) {
        if (world) T::AttachTo(*world, slot.value);
      }
    }
    return *slot.value;
  }

 private:
  struct Slot {
    std::shared_ptr<T> value;
    uint64_t serial = 0;
  };
  static Slot& TheSlot() {
    static Slot slot;
    return slot;
  }
};

}  // namespace engine
