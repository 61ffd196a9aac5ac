#pragma once
// The managed heap collection the system asks for after releasing assets. There is no managed heap
// here; calls are only counted, for tests.

#include <cstdint>

namespace engine {

class GC {
 public:
  static void Collect();
  static int32_t CollectCount();
};

}  // namespace engine
