#pragma once
// The parts a widget finds below itself by path when its object is created; empty when the path
// leads nowhere or the object there lacks the component.

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vostrelin {

inline engine::Ref<engine::SceneObject> ChildObject(const engine::Transform& parent, std::string_view path) {
  const engine::Ref<engine::Transform> child = parent.Find(path);
  return child ? child->sceneObject() : engine::Ref<engine::SceneObject>();
}

template <class T>
engine::Ref<T> ChildComponent(const engine::Transform& parent, std::string_view path) {
  const engine::Ref<engine::SceneObject> child = ChildObject(parent, path);
  return child ? child->GetComponent<T>() : engine::Ref<T>();
}

}  // namespace Vostrelin
