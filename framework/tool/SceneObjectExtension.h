#pragma once
// Everyday work on scene objects: show, hide, re-parent keeping the world placement, local placement,
// get-or-add of a component. Show, Hide and SetParent do nothing for a missing object; the others
// raise NullReferenceError on one.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

class SceneObjectExtension {
 public:
  static void Show(const engine::Ref<engine::SceneObject>& object);
  static void Hide(const engine::Ref<engine::SceneObject>& object);
  static void SetParent(const engine::Ref<engine::SceneObject>& object, const engine::Ref<engine::SceneObject>& parent);
  static void SetParent(const engine::Ref<engine::SceneObject>& object, const engine::Ref<engine::Transform>& parent);
  static void SetLocalPos(const engine::Ref<engine::SceneObject>& object, engine::Vector3 position);

  template <class T>
  static engine::Ref<T> GetCompententOrNew(const engine::Ref<engine::SceneObject>& object) {
    if (auto found = object->GetComponent<T>()) return found;
    return object->AddComponent<T>();
  }
};
