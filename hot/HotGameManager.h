#pragma once
// The battle side's entry, made by the host's game manager component with its own scene object.

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "runtime/hotrt/HotObject.h"

namespace HotFix_Vostre::Fight_Hot {

class HotGameManager : public runtime::hotrt::HotObject {
 public:
  explicit HotGameManager(engine::Ref<engine::SceneObject> owner);

 private:
  engine::Ref<engine::SceneObject> owner_;
};

}  // namespace HotFix_Vostre::Fight_Hot
