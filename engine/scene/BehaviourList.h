#pragma once
// The behaviours that get one per-frame callback, in the order they joined. Removal leaves a hole
// that the next pass closes, so a callback may disable or destroy any behaviour while the list
// runs; one that joins during a pass runs from the next pass.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class BehaviourList {
 public:
  // slot: which of the behaviour's list positions this list keeps up to date.
  explicit BehaviourList(int slot) : slot_(slot) {}

  void Add(Behaviour& behaviour) {
    behaviour.listSlots_[slot_] = static_cast<int32_t>(items_.size());
    items_.push_back(&behaviour);
  }
  void Remove(Behaviour& behaviour) {
    int32_t& position = behaviour.listSlots_[slot_];
    if (position < 0) return;
    items_[static_cast<std::size_t>(position)] = nullptr;
    position = -1;
    holes_ = true;
  }
  bool Contains(const Behaviour& behaviour) const { return behaviour.listSlots_[slot_] >= 0; }

  template <class Call>
  void ForEach(Call&& call) {
    if (holes_) Compact();
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (Behaviour* behaviour = items_[i]) call(*behaviour);
    }
  }

 private:
  void Compact() {
    std::size_t kept = 0;
    for (Behaviour* behaviour : items_) {
      if (!behaviour) continue;
      behaviour->listSlots_[slot_] = static_cast<int32_t>(kept);
      items_[kept++] = behaviour;
    }
    items_.resize(kept);
    holes_ = false;
  }

  std::vector<Behaviour*> items_;
  int slot_;
  bool holes_ = false;
};

}  // namespace engine
