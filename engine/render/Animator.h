#pragma once
// The state-machine animation player, recorded: triggers set by name and states played by name, each
// in order. Nothing moves; the stand-in holds no controller, so any state name is taken.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BoundedRecord.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// One Play call as it was made.
struct AnimatorPlay {
  std::string state;
  int32_t layer = -1;  // -1: the first layer that holds the state
  // Empty when the caller gave none: a state already playing goes on, another one starts at 0.
  std::optional<float> normalizedTime;

  bool operator==(const AnimatorPlay&) const = default;
};

class Animator : public Behaviour {
 public:
  void SetTrigger(std::string_view name) { AppendBounded(triggers_, std::string(name)); }
  // Every trigger set, in order.
  const std::vector<std::string>& triggers() const { return triggers_; }

  void Play(std::string_view stateName) { AppendBounded(plays_, {std::string(stateName), -1, std::nullopt}); }
  void Play(std::string_view stateName, int32_t layer, float normalizedTime) {
    AppendBounded(plays_, {std::string(stateName), layer, normalizedTime});
  }

  // Every Play call, in order.
  const std::vector<AnimatorPlay>& plays() const { return plays_; }
  // The state names alone, in the order they were played.
  std::vector<std::string> playedStates() const;
  // The state last played; empty before any.
  std::string_view currentState() const { return plays_.empty() ? std::string_view() : plays_.back().state; }

 private:
  std::vector<std::string> triggers_;
  std::vector<AnimatorPlay> plays_;
};

}  // namespace engine
