#pragma once
// An animation event: a method name and the parameters it may take; the receiving method picks the
// one its signature asks for.

#include <cstdint>
#include <string>

namespace engine {

struct AnimationEvent {
  std::string functionName{};
  std::string stringParameter{};
  float floatParameter = 0;
  int32_t intParameter = 0;
};

}  // namespace engine
