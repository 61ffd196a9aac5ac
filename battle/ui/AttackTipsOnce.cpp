/*
 * Keeps the warning hidden after Init, then shows it for one scale punch per ShowAttack call.
 */
#include "battle/ui/AttackTipsOnce.h"

#include "framework/tool/SceneObjectExtension.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/TransformTweens.h"

namespace Vostrelin {

void AttackTipsOnce::Init(const engine::Ref<engine::Transform>& holder, engine::Vector2 offset, engine::Vector3 newSize) {
  if (root) SceneObjectExtension::Hide(root->sceneObject());
  Place(holder, offset, newSize);
}

void AttackTipsOnce::ShowAttack(float) {
  if (!root) return;
  SceneObjectExtension::Show(root->sceneObject());
  runtime::tween::Kill(root);
  // A punch cut short may leave the scale changed, so the next starts from size.
  root->SetLocalScale(size);
  engine::Ref<engine::RectTransform> icon = root;
  runtime::tween::PunchScale(root, {kPunch, kPunch, kPunch}, showTime, 1, 1)->OnComplete([icon] {
    // The callback holds its own reference and tests it, since the icon may be gone by then.
    if (icon) SceneObjectExtension::Hide(icon->sceneObject());
  });
}

}  // namespace Vostrelin
