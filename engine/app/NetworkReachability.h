#pragma once
// How the device reaches the internet, as the platform reports it. Nothing is probed: the host
// program and the tests set it.

#include <cstdint>
#include <string>

namespace engine {

enum class NetworkReachability : int32_t {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

// "NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork"; another number
// as its decimal text.
std::string NetworkReachabilityName(NetworkReachability reachability);

}  // namespace engine
