#pragma once
// The state-machine animation player, recorded: triggers set by name, in order. Nothing moves.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
 public:
  void SetTrigger(std::string_view name) { triggers_.emplace_back(name); }
  // Every trigger set, in order.
  const std::vector<std::string>& triggers() const { return triggers_; }

 private:
  std::vector<std::string> triggers_;
};

}  // namespace engine
