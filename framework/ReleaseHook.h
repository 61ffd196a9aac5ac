#pragma once
// How framework components hand their scene objects back to the instance pool. The pool lives in the
// asset store, a layer above the framework, so it installs itself here at start; until it does, a
// release only logs an error and the object stays as the caller left it (hidden, for Recycle).

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace BrimelFrame {

class ReleaseHook {
 public:
  using Function = std::function<bool(const engine::Ref<engine::SceneObject>& gameObject, int32_t maxCacheCount,
                                      bool destorycache, bool recycleParent)>;

  // An empty function uninstalls.
  static void Install(Function release);
  static bool IsInstalled();

  // The installed hook's answer; without a hook an error on the engine log and false.
  static bool ReleaseObject(const engine::Ref<engine::SceneObject>& gameObject, int32_t maxCacheCount = -1,
                            bool destorycache = false, bool recycleParent = true);
};

}  // namespace BrimelFrame
