/*
 * Names the effect kinds and registers that conversion with the text registry during static
 * initialisation.
 */
#include "assets/PrototypeType.h"

#include "support/lang/TextRegistry.h"

namespace Vostrelin {

std::string ToString(PrototypeType type) {
  switch (type) {
    case PrototypeType::HitPar: return "HitPar";
    case PrototypeType::SnowBallBoom: return "SnowBallBoom";
  }
  // A value outside the enumerators, such as 7, gives "7".
  return std::to_string(static_cast<int32_t>(type));
}

namespace {

const bool registered = [] {
  support::lang::RegisterToText<PrototypeType>([](PrototypeType type) { return ToString(type); });
  return true;
}();

}  // namespace
}  // namespace Vostrelin
