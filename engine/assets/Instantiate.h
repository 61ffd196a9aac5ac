#pragma once
// Making scene objects from an object template or copying live ones.
//
// - The copy is a deep copy of the tree: every object with its name, active flag and local
//   position, rotation and scale, every component with every registered field value.
// - References inside the original to its own objects and components point to the copies; other
//   objects and assets stay shared.
// - The root is named after the original + "(Clone)"; under a parent it keeps its local values.
// - Everything is built inactive and fields are set before any wake; then the root takes its
//   active flag, so an active copy wakes and enables inside the call. Exceptions from those wakes
//   reach the caller once all have run (the copy stays).
// A missing or destroyed original raises ArgumentError; no running world raises
// InvalidOperationError. Components of unregistered types cannot be copied: they are left out
// with an engine error.

#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TemplateTree.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Ref<SceneObject> Instantiate(const Ref<ObjectTemplate>& original, const Ref<Transform>& parent = {});
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent = {});

// Every root of the tree with its own name, at the root of the active scene (or of the scene being
// built); references between the roots point at the new objects.
std::vector<Ref<SceneObject>> InstantiateRoots(const TemplateTree& tree);

namespace detail {
Ref<Component> InstantiateComponent(const Ref<Component>& original, const Ref<Transform>& parent);
}  // namespace detail

// Copies the component's object and gives the copy's matching component.
template <class T>
  requires std::is_base_of_v<Component, T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = {}) {
  return detail::InstantiateComponent(original, parent).template Cast<T>();
}

}  // namespace engine
