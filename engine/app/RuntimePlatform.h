#pragma once
// The platform the app runs on, in the engine's numbering.

#include <cstdint>
#include <string>

namespace engine {

enum class RuntimePlatform : int32_t {
  Android = 11,
  LinuxPlayer = 13,  // the headless host's own platform
  LinuxEditor = 16,
  WebGLPlayer = 17,
};

// "Android", "LinuxPlayer", "LinuxEditor", "WebGLPlayer"; another number as its decimal text.
std::string RuntimePlatformName(RuntimePlatform platform);

}  // namespace engine
