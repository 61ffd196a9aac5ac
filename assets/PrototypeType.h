#pragma once
// The kinds of effect object the hot-update code asks the effect factory for. A kind's name is the
// name of its effect template.

#include <cstdint>
#include <string>

namespace Vostrelin {

enum class PrototypeType : int32_t {
  HitPar = 0,
  SnowBallBoom = 1,
};

// The value's name; the integer text for a value without one, as the managed runtime prints it.
std::string ToString(PrototypeType type);

}  // namespace Vostrelin
