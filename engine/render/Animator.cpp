/*
 * Copies the state names out of the recorded plays, leaving the record unchanged.
 */
#include "engine/render/Animator.h"

namespace engine {

std::vector<std::string> Animator::playedStates() const {
  std::vector<std::string> states;
  states.reserve(plays_.size());
  for (const AnimatorPlay& play : plays_) states.push_back(play.state);
  return states;
}

}  // namespace engine
