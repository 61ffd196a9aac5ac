/*
 * Creates scene objects, finds them by name, path or tag, and keeps their transform, components,
 * scene and active state in step. Create hands the object to the world's registry, while the
 * scene's root list holds just a raw pointer. The transform is the first component and also
 * carries the hierarchy, so parents and children are reached through it. Changes to activity go
 * through LifeCycle::HierarchyChanged, and an object's own flag, its parent's state and its
 * scene's activated_ together decide whether it is active.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/RunningWorld.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSet.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

// The object at the end of a path of names below a root, if every step matches.
SceneObject* FollowPath(SceneObject& root, std::string_view rest) {
  // An empty rest means that the path named only the root.
  if (rest.empty()) return &root;
  Ref<Transform> found = root.transform()->Find(rest);
  return found ? found->sceneObject().Raw() : nullptr;
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name) {
  const RunningWorld& world = RunningWorld::Get();
  std::shared_ptr<SceneObject> object(new SceneObject(std::move(name)));
  auto transform = std::make_shared<Transform>();
  transform->sceneObject_ = Ref<SceneObject>(object);
  transform->Object::SetName(object->GetName());
  object->transform_ = Ref<Transform>(transform);
  // The transform goes in first, and ReplaceTransform relies on finding it at the front of
  // components_.
  object->components_.push_back(std::move(transform));
  object->scene_ = world.scenes().target();
  object->scene_->roots_.push_back(object.get());
  // In a scene still being built activated_ is false, so the object starts inactive and becomes
  // active once the build is over.
  object->activeInHierarchy_ = object->scene_->activated_;
  // Taken before the registry receives the shared pointer, which is null after the move.
  Ref<SceneObject> ref(object);
  world.objects().Add(std::move(object));
  return ref;
}

Ref<SceneObject> SceneObject::CreateUI(std::string name) {
  Ref<SceneObject> object = Create(std::move(name));
  // Create has given the object a plain Transform, the only kind that ReplaceTransform agrees to
  // exchange.
  object->AddComponent<RectTransform>();
  return object;
}

// A plain name matches objects at any depth, while a name with a slash is a path from a root.
// "/Menu/Panel/Ok" looks for a root "Menu" and then searches "Panel/Ok" below it; "/Menu" matches
// a root only. Inactive objects are passed over in both cases.
Ref<SceneObject> SceneObject::Find(std::string_view nameOrPath) {
  const RunningWorld* world = RunningWorld::Find();
  if (!world || nameOrPath.empty()) return {};
  SceneObject* found = nullptr;
  if (nameOrPath.find('/') == std::string_view::npos) {
    world->objects().ForEach([&](SceneObject& object) {
      if (!object.IsAlive() || !object.activeInHierarchy_ || object.GetName() != nameOrPath) return false;
      found = &object;
      return true;
    });
  } else {
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    const auto slash = nameOrPath.find('/');
    const std::string_view rootName = nameOrPath.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    world->objects().ForEach([&](SceneObject& object) {
      if (!object.IsAlive() || object.parentObject() || object.GetName() != rootName) return false;
      SceneObject* end = FollowPath(object, rest);
      // A root of the right name without an active match below it does not end the search, as
      // another root may share its name.
      if (!end || !end->activeInHierarchy_) return false;
      found = end;
      return true;
    });
  }
  return found ? Ref<SceneObject>(found) : Ref<SceneObject>();
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
  Ref<SceneObject> found;
  if (const RunningWorld* world = RunningWorld::Find()) {
    world->objects().ForEach([&](SceneObject& object) {
      if (!object.IsAlive() || !object.activeInHierarchy_ || object.tag_ != tag) return false;
      found = Ref<SceneObject>(&object);
      return true;
    });
  }
  return found;
}

std::vector<Ref<SceneObject>> SceneObject::FindObjectsWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> found;
  if (const RunningWorld* world = RunningWorld::Find()) {
    world->objects().ForEach([&](SceneObject& object) {
      if (object.IsAlive() && object.activeInHierarchy_ && object.tag_ == tag) found.emplace_back(&object);
      // Returning false keeps the walk going, so every match is collected.
      return false;
    });
  }
  return found;
}

void SceneObject::SetTag(std::string tag) {
  if (tag.empty()) throw support::lang::ArgumentError("a tag cannot be empty");
  tag_ = std::move(tag);
}

void SceneObject::SetLayer(int32_t layer) {
  if (layer < 0 || layer >= kLayerCount) {
    throw support::lang::ArgumentOutOfRangeError("a layer is from 0 to 31, not " + std::to_string(layer));
  }
  layer_ = layer;
}

void SceneObject::SetActive(bool value, CallbackFailure onFailure) {
  if (activeSelf_ == value) return;
  // Stored before the alive check, so the flag changes even on a destroyed object, but no life
  // cycle work follows.
  activeSelf_ = value;
  if (!IsAlive()) return;
  LifeCycle::Current().HierarchyChanged(*this, onFailure);
}

void SceneObject::SetName(std::string name) {
  Object::SetName(std::move(name));
  // Components carry a copy of the object's name; the qualified call skips any override and writes
  // just that copy.
  for (const auto& component : components_) component->Object::SetName(GetName());
}

bool SceneObject::AttachComponent(std::shared_ptr<Component> component, uint8_t callbacks) {
  if (!component) return false;
  if (!IsAlive()) detail::ThrowMissingObject(this);
  // Transforms branch off here because an object has exactly one: a new one takes the old one's
  // place instead of being added.
  if (auto transform = std::dynamic_pointer_cast<Transform>(component)) return ReplaceTransform(std::move(transform), true);
  if (component->sceneObject_.HasTarget() || component->IsDestroying()) {
    Log::Error("A component can be attached once only", this);
    return false;
  }
  if (IsDestroying()) {
    Log::Error("Cannot add a component to '" + GetName() + "' while it is being destroyed", this);
    return false;
  }
  LifeCycle::Current().Attach(*this, std::move(component), callbacks);
  return true;
}

// Swaps the plain transform for another kind while the object keeps its place in the hierarchy.
// The new transform takes over local values, parent and children before the old one is retired,
// and Adopted runs last, when all links already point to the replacement.
bool SceneObject::ReplaceTransform(std::shared_ptr<Transform> replacement, bool keepOwnValues) {
  if (!IsAlive()) detail::ThrowMissingObject(this);
  if (replacement->sceneObject_.HasTarget() || replacement->IsDestroying()) {
    Log::Error("A component can be attached once only", this);
    return false;
  }
  if (IsDestroying()) {
    Log::Error("Cannot add a component to '" + GetName() + "' while it is being destroyed", this);
    return false;
  }
  Transform& old = *transform_.Raw();
  // The exact type is compared, so an object that already has a RectTransform refuses a second
  // one.
  if (typeid(old) != typeid(Transform)) {
    Log::Error("'" + GetName() + "' already has a transform of its own kind", this);
    return false;
  }
  LifeCycle& lifeCycle = LifeCycle::Current();
  LifeCycle::Guard guard(lifeCycle);
  replacement->sceneObject_ = Ref<SceneObject>(this);
  replacement->Object::SetName(GetName());
  replacement->localPosition_ = old.localPosition_;
  replacement->localRotation_ = old.localRotation_;
  replacement->localScale_ = old.localScale_;
  replacement->parent_ = old.parent_;
  // Replaced in place, which keeps the object's position among its siblings.
  if (old.parent_) std::replace(old.parent_->children_.begin(), old.parent_->children_.end(), &old, replacement.get());
  replacement->children_ = std::move(old.children_);
  old.children_.clear();
  // Children hold a raw pointer to their parent, which would otherwise still name the retired
  // transform.
  for (Transform* child : replacement->children_) child->parent_ = replacement.get();
  // With its parent and children unlinked, the old transform has no way into the live hierarchy
  // when it is destroyed.
  old.parent_ = nullptr;
  std::shared_ptr<Component> retired = std::move(components_.front());
  components_.front() = replacement;
  transform_ = Ref<Transform>(replacement);
  // The old transform reads as destroyed; its memory stays while handles hold it.
  if (retired->BeginDestroy()) retired->MarkDestroyed();
  // Callers further up may still be using the old transform, so its release is handed to the life
  // cycle instead of happening here.
  lifeCycle.KeepUntilReturn(std::move(retired));
  replacement->Adopted(keepOwnValues);
  return true;
}

void SceneObject::DestroyNow() { LifeCycle::Current().DestroyObject(*this); }

void SceneObject::KeepAcrossSceneLoads() {
  if (IsDestroying()) return;
  if (parentObject()) {
    Log::Warning("DontDestroyOnLoad only works for root scene objects or components on root scene objects", this);
    return;
  }
  const RunningWorld& world = RunningWorld::Get();
  const auto& surviving = world.scenes().surviving();
  // A repeated call changes nothing, and the object keeps its place among the surviving roots.
  if (scene_ == surviving) return;
  LifeCycle::Guard guard(world.lifeCycle());
  Transform& own = *transform_.Raw();
  // The order matters: the object is detached while scene_ still names the old scene, and attached
  // as a root once scene_ names the surviving set.
  own.Detach();
  MoveToScene(surviving);
  own.Attach(nullptr);
  // The two scenes may differ in activated_, so whether the object is active has to be worked out
  // again.
  world.lifeCycle().HierarchyChanged(*this, CallbackFailure::Log);
}

SceneObject* SceneObject::parentObject() const {
  const Transform* own = transform_.Raw();
  return own && own->parent_ ? own->parent_->sceneObject().Raw() : nullptr;
}

// Reads the parent's stored state instead of climbing to the root, so a parent must be updated
// before its children. An object without a parent depends on its scene: during a build the result
// is false even when activeSelf_ is true.
bool SceneObject::ShouldBeActiveInHierarchy() const {
  if (!activeSelf_ || !IsAlive()) return false;
  if (const SceneObject* parent = parentObject()) return parent->activeInHierarchy_;
  return scene_ && scene_->activated_;
}

// Sets scene_ on the whole subtree but leaves the scenes' root lists alone; the caller handles
// those by detaching and attaching the top transform.
void SceneObject::MoveToScene(const std::shared_ptr<Scene>& scene) {
  scene_ = scene;
  for (Transform* child : transform_.Raw()->children_) child->sceneObject().Raw()->MoveToScene(scene);
}

}  // namespace engine
