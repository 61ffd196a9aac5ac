#pragma once
// Where one role state may go: anywhere, or to the listed states.

#include <string>
#include <vector>

struct StateTransiton {
  std::string StateId;
  bool CanTranSitionAll = false;
  std::vector<std::string> CanTransitonStates;
};
