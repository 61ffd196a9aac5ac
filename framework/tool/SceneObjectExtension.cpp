/*
 * Wraps common scene object calls with checks, so that Show and Hide call SetActive only when the
 * object's own flag would change. Both SetParent forms end in the transform version.
 */
#include "framework/tool/SceneObjectExtension.h"

void SceneObjectExtension::Show(const engine::Ref<engine::SceneObject>& object) {
  if (object && !object->activeSelf()) object->SetActive(true);
}

void SceneObjectExtension::Hide(const engine::Ref<engine::SceneObject>& object) {
  if (object && object->activeSelf()) object->SetActive(false);
}

void SceneObjectExtension::SetParent(const engine::Ref<engine::SceneObject>& object,
                                     const engine::Ref<engine::SceneObject>& parent) {
  // A missing parent becomes an empty transform reference, which detaches the object instead of
  // failing on a null parent.
  SetParent(object, parent ? parent->transform() : engine::Ref<engine::Transform>());
}

void SceneObjectExtension::SetParent(const engine::Ref<engine::SceneObject>& object,
                                     const engine::Ref<engine::Transform>& parent) {
  if (!object) return;
  object->transform()->SetParent(parent ? parent : engine::Ref<engine::Transform>(), true);
}

// Unlike the methods above, this needs an existing object.
void SceneObjectExtension::SetLocalPos(const engine::Ref<engine::SceneObject>& object, engine::Vector3 position) {
  object->transform()->SetLocalPosition(position);
}
