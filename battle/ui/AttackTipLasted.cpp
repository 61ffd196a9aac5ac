/*
 * Shows the root again and kills its tweens before placing it with the new values; without a root,
 * only the placing runs.
 */
#include "battle/ui/AttackTipLasted.h"

#include "framework/tool/SceneObjectExtension.h"
#include "runtime/tween/RefTarget.h"

namespace Vostrelin {

void AttackTipLasted::Init(const engine::Ref<engine::Transform>& holder, engine::Vector2 offset,
                           engine::Vector3 newSize) {
  if (root) {
    SceneObjectExtension::Show(root->sceneObject());
    runtime::tween::Kill(root);
  }
  Place(holder, offset, newSize);
}

}  // namespace Vostrelin
