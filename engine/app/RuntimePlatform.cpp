/*
 * Maps platform values to their names; a number outside the enum, such as 12, matches no case and
 * is returned as "12".
 */
#include "engine/app/RuntimePlatform.h"

namespace engine {

std::string RuntimePlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor: return "LinuxEditor";
    case RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
  }
  return std::to_string(static_cast<int32_t>(platform));
}

}  // namespace engine
