#pragma once
// What a curve does outside its keys' time range.

namespace engine {

enum class WrapMode {
  Default = 0,
  Once = 1,  // also Clamp
  Clamp = 1,
  Loop = 2,
  PingPong = 4,
  ClampForever = 8,
};

}  // namespace engine
