#include "framework/ReleaseHook.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace BrimelFrame {
namespace {

ReleaseHook::Function& Installed() {
  static ReleaseHook::Function release;
  return release;
}

}  // namespace

void ReleaseHook::Install(Function release) { Installed() = std::move(release); }

bool ReleaseHook::IsInstalled() { return static_cast<bool>(Installed()); }

bool ReleaseHook::ReleaseObject(const engine::Ref<engine::SceneObject>& gameObject, int32_t maxCacheCount,
                                bool destorycache, bool recycleParent) {
  // A copy: the hook may install another one while it runs.
  const Function release = Installed();
  if (!release) {
    // Engine log, not the game logger: a missing pool is a set-up fault that no log level may hide.
    const std::string name = gameObject.HasTarget() ? gameObject.GetName() : std::string("null");
    engine::Log::Error("ReleaseObject: no instance pool is installed; '" + name + "' stays where it is",
                       gameObject.Raw());
    return false;
  }
  return release(gameObject, maxCacheCount, destorycache, recycleParent);
}

}  // namespace BrimelFrame
