/*
 * Turns a reachability value into its enumerator's name; a number outside the enum matches no case
 * and comes back as digits, 7 as "7".
 */
#include "engine/app/NetworkReachability.h"

namespace engine {

std::string NetworkReachabilityName(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  return std::to_string(static_cast<int32_t>(reachability));
}

}  // namespace engine
