#pragma once
// Base of everything attached to a scene object. A component lives on one scene object from its
// attachment to its destroy; its name is the object's name.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class SceneObject;
class Transform;

class Component : public Object {
 public:
  // Empty until the component is attached (also inside its constructor).
  const Ref<SceneObject>& sceneObject() const { return sceneObject_; }
  // Raises NullReferenceError when the component is not attached or its object is destroyed.
  const Ref<Transform>& transform() const;

  // Renames the scene object (and so every component on it).
  void SetName(std::string name) override;
  // The scene object's tag; they raise NullReferenceError as transform() does.
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // The scene object's lookups; they raise NullReferenceError as transform() does.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent() const;

 protected:
  Component() = default;

  // Runs once, before release, for a destroyed component and for every component of a destroyed
  // object. Behaviours route it to OnDestroy.
  virtual void DestroyCallback() {}

 private:
  friend class Behaviour;
  friend class LifeCycle;
  friend class SceneObject;

  void DestroyNow() override;
  void KeepAcrossSceneLoads() override;

  Ref<SceneObject> sceneObject_;
  Behaviour* behaviour_ = nullptr;  // this, when the component is a behaviour
};

}  // namespace engine
