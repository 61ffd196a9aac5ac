/*
 * Keeps a warning icon over its holder and retires it when the holder goes. Awake collects the
 * parts, Place ties the widget to a holder, and Update then follows that holder each frame. Init
 * and RecycleSelf are empty here; subclasses build them from Place and Release.
 */
#include "battle/ui/EnemyAttackTip.h"

#include "assets/abframe/ObjectManager.h"
#include "battle/ui/CanvasPlacement.h"
#include "engine/scene/SceneObject.h"
#include "framework/tool/SceneObjectExtension.h"

namespace Vostrelin {

void EnemyAttackTip::Awake() {
  rectTransform = transform().Cast<engine::RectTransform>();
  canvasGroup = sceneObject()->GetComponent<engine::CanvasGroup>();
  canvas = FindCanvasRect();
  camUI = FindCamera("Cameras/CameraUI");
  if (auto found = transform()->Find("Icon")) root = found.Cast<engine::RectTransform>();
  if (root) {
    root->SetLocalScale(size);
    rootTemplatePos_ = root->anchoredPosition();
  }
}

void EnemyAttackTip::Init(const engine::Ref<engine::Transform>&, engine::Vector2, engine::Vector3) {}

void EnemyAttackTip::RecycleSelf() {}

void EnemyAttackTip::Update() {
  if (_holder && _holder->sceneObject()->activeInHierarchy()) {
    if (!mainCamera_) mainCamera_ = engine::Camera::main();
    if (auto local = CanvasPoint(mainCamera_, canvas, camUI, _holder->position())) {
      transform()->SetLocalPosition({local->x, local->y, 0});
    }
    return;
  }
  // Hiding the icon also makes this test fail next frame, so RecycleSelf runs once for each time
  // the icon was shown.
  if (root && root->sceneObject()->activeSelf()) {
    SceneObjectExtension::Hide(root->sceneObject());
    RecycleSelf();
  }
}

void EnemyAttackTip::Place(const engine::Ref<engine::Transform>& holder, engine::Vector2 offset,
                           engine::Vector3 newSize) {
  _holder = holder;
  size = newSize;
  if (!root) return;
  root->SetLocalScale(size);
  // Added to the stored template position, not the current one: template (10, 20) with offset (0,
  // 5) gives (10, 25) at every use.
  root->SetAnchoredPosition(rootTemplatePos_ + offset);
}

void EnemyAttackTip::Release() {
  BrimelFrame::ABFrame::ObjectManager::Instance()->ReleaseObject(sceneObject(), -1, false, false);
}

}  // namespace Vostrelin
