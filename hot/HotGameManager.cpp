/*
 * Keeps the scene object it is given and logs its name, or "nothing" when the reference is empty.
 */
#include "hot/HotGameManager.h"

#include "framework/MyDebuger.h"

namespace HotFix_Vostre::Fight_Hot {

HotGameManager::HotGameManager(engine::Ref<engine::SceneObject> owner) : owner_(std::move(owner)) {
  MyDebuger::Log("HotFix_Vostre HotGameManager on " + (owner_ ? owner_->GetName() : std::string("nothing")));
}

}  // namespace HotFix_Vostre::Fight_Hot
