/*
 * Passes a component's tag, name and destroy requests on to its scene object or to the running
 * world's life cycle, with a separate path for a component that was never attached.
 */
#include "engine/scene/Component.h"

#include "engine/scene/LifeCycle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

const Ref<Transform>& Component::transform() const { return sceneObject_->transform(); }
const std::string& Component::tag() const { return sceneObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return sceneObject_->CompareTag(tag); }

void Component::SetName(std::string name) {
  if (SceneObject* object = sceneObject_.Get()) {
    object->SetName(std::move(name));
  } else {
    Object::SetName(std::move(name));
  }
}

void Component::DestroyNow() {
  if (!sceneObject_.HasTarget()) {
    // Never attached: no object, no callbacks.
    if (BeginDestroy()) MarkDestroyed();
    return;
  }
  // An attached component needs a running world here, since Current raises without one.
  LifeCycle::Current().DestroyComponent(*this);
}

void Component::KeepAcrossSceneLoads() {
  if (SceneObject* object = sceneObject_.Get()) Object::DontDestroyOnLoad(object);
}

}  // namespace engine
