#pragma once
// A scene object: a name, an own active flag, a transform and components in the order added.
// Active in hierarchy means active itself, under active ancestors, in a built scene.
//
// Activating a subtree wakes (once per component) and enables its components inside the call;
// deactivating disables them and ends their routines. Parents go before children, components in
// their order.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/BehaviourCallbacks.h"
#include "engine/scene/CallbackFailure.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class SceneObject final : public Object {
 public:
  // A new active object at the root of the active scene, or of the scene being built during a
  // scene load. Raises InvalidOperationError when no world runs.
  static Ref<SceneObject> Create(std::string name);
  // The same with a RectTransform for its transform: a UI element.
  static Ref<SceneObject> CreateUI(std::string name);

  // The first active object in creation order with this name, at any depth. A name with '/' is a
  // path from a root ("Cameras/CameraUI"; a leading '/' is allowed). Loaded scenes and the
  // surviving set are searched; empty when nothing matches.
  static Ref<SceneObject> Find(std::string_view nameOrPath);
  // The first active object in creation order with this tag, and all of them (same scan as Find).
  static Ref<SceneObject> FindWithTag(std::string_view tag);
  static std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

  static constexpr const char* kUntagged = "Untagged";
  static constexpr int32_t kLayerCount = 32;
  // A new object is "Untagged". An empty tag raises ArgumentError.
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // 0 to 31, 0 for a new object; any other value raises ArgumentOutOfRangeError.
  int32_t layer() const { return layer_; }
  void SetLayer(int32_t layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Setting the current value does nothing.
  void SetActive(bool value) { SetActive(value, CallbackFailure::Log); }
  void SetActive(bool value, CallbackFailure onFailure);

  // Empty once the object is destroyed.
  const Ref<Transform>& transform() const { return transform_; }
  // The scene holding the object's root.
  const std::shared_ptr<Scene>& scene() const { return scene_; }
  void SetName(std::string name) override;

  // On an active object the new component wakes and enables before the call returns; on an
  // inactive one it wakes at the first activation. An exception from those callbacks reaches the
  // caller (the component stays attached). Empty when the object is being destroyed.
  // A subclass of Transform (RectTransform) takes the plain transform's place instead: hierarchy,
  // sibling place and local values stay, handles to the old transform read as destroyed. Only a
  // plain transform is replaced; otherwise an engine error and an empty handle.
  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args);
  // Attaches a component made elsewhere (by a registered factory); callbacks is the set of
  // per-frame callbacks it overrides (BehaviourCallbacks::Of<T>()). False when it was not attached.
  // A Transform subclass replaces the plain transform as above, keeping its own rect values (a
  // copy made by instantiation).
  bool AttachComponent(std::shared_ptr<Component> component, uint8_t callbacks = kAllFrameCallbacks);

  // The first component that is a T (derived types count), in component order.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetOrAddComponent();
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  // This object first, then depth-first in hierarchy order; inactive objects only when asked.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  // This object first, then up the parent chain (active objects only).
  template <class T>
  Ref<T> GetComponentInParent() const;
  int32_t componentCount() const { return static_cast<int32_t>(components_.size()); }

 private:
  friend class LifeCycle;
  friend class ObjectRegistry;
  friend class SceneManager;
  friend class Transform;

  explicit SceneObject(std::string name) : Object(std::move(name)) {}

  void DestroyNow() override;
  void KeepAcrossSceneLoads() override;

  bool ReplaceTransform(std::shared_ptr<Transform> replacement, bool keepOwnValues);
  SceneObject* parentObject() const;
  bool ShouldBeActiveInHierarchy() const;
  void MoveToScene(const std::shared_ptr<Scene>& scene);

  template <class T, class Visit>
  static bool VisitChildrenDepthFirst(const SceneObject& object, bool includeInactive, Visit& visit);

  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  int32_t registryIndex_ = -1;
  std::string tag_ = kUntagged;
  int32_t layer_ = 0;
  Ref<Transform> transform_;
  std::vector<std::shared_ptr<Component>> components_;
  // How many of the components are behaviours: a hierarchy pass skips objects with none.
  int32_t behaviourCount_ = 0;
  std::shared_ptr<Scene> scene_;
};

template <class T, class... Args>
Ref<T> SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "a component derives from engine::Component");
  static_assert(!std::is_same_v<T, Transform>, "every scene object has its transform already");
  auto component = std::make_shared<T>(std::forward<Args>(args)...);
  Ref<T> ref(component);
  if constexpr (std::is_base_of_v<Transform, T>) {
    if (!ReplaceTransform(std::move(component), false)) return {};
  } else if (!AttachComponent(std::move(component), BehaviourCallbacks::Of<T>())) {
    return {};
  }
  return ref;
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto match = std::dynamic_pointer_cast<T>(component)) return Ref<T>(std::move(match));
  }
  return {};
}

template <class T>
Ref<T> SceneObject::GetOrAddComponent() {
  if (auto found = GetComponent<T>()) return found;
  return AddComponent<T>();
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
  std::vector<Ref<T>> found;
  for (const auto& component : components_) {
    if (auto match = std::dynamic_pointer_cast<T>(component)) found.emplace_back(std::move(match));
  }
  return found;
}

// Visits this object's components and then its children's; stops when visit returns true.
template <class T, class Visit>
bool SceneObject::VisitChildrenDepthFirst(const SceneObject& object, bool includeInactive, Visit& visit) {
  if (!includeInactive && !object.activeInHierarchy_) return false;
  for (const auto& component : object.components_) {
    if (auto match = std::dynamic_pointer_cast<T>(component)) {
      if (visit(Ref<T>(std::move(match)))) return true;
    }
  }
  if (!object.transform_.HasTarget()) return false;
  for (Transform* child : object.transform_.Raw()->children_) {
    if (VisitChildrenDepthFirst<T>(*child->sceneObject_.Raw(), includeInactive, visit)) return true;
  }
  return false;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
  Ref<T> found;
  auto visit = [&found](Ref<T> match) {
    found = std::move(match);
    return true;
  };
  VisitChildrenDepthFirst<T>(*this, includeInactive, visit);
  return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> found;
  auto visit = [&found](Ref<T> match) {
    found.push_back(std::move(match));
    return false;
  };
  VisitChildrenDepthFirst<T>(*this, includeInactive, visit);
  return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
  for (const SceneObject* object = this; object; object = object->parentObject()) {
    if (!object->activeInHierarchy_) continue;
    if (auto found = object->GetComponent<T>()) return found;
  }
  return {};
}

// Component's lookups go through its scene object.
template <class T>
Ref<T> Component::GetComponent() const {
  return sceneObject_->template GetComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
  return sceneObject_->template GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return sceneObject_->template GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return sceneObject_->template GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
  return sceneObject_->template GetComponentInParent<T>();
}

}  // namespace engine
