#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

template <class Item>
void MoveTo(std::vector<Item>& items, Item item, int32_t index) {
  auto it = std::find(items.begin(), items.end(), item);
  if (it == items.end()) return;
  items.erase(it);
  const auto clamped = std::clamp<int32_t>(index, 0, static_cast<int32_t>(items.size()));
  items.insert(items.begin() + clamped, item);
}

template <class Item>
int32_t IndexOf(const std::vector<Item>& items, Item item) {
  auto it = std::find(items.begin(), items.end(), item);
  return it == items.end() ? -1 : static_cast<int32_t>(it - items.begin());
}

// A parent scale of 0 on an axis gives no local value to keep the world one; the local value stays.
float KeepWorldScale(float world, float parent, float local) { return parent == 0 ? local : world / parent; }

}  // namespace

SceneObject& Transform::owner() const { return *sceneObject().Raw(); }

Ref<Transform> Transform::parent() const { return parent_ ? Ref<Transform>(parent_) : Ref<Transform>(); }

Ref<Transform> Transform::root() const {
  const Transform* top = this;
  while (top->parent_) top = top->parent_;
  return Ref<Transform>(const_cast<Transform*>(top));
}

Ref<Transform> Transform::GetChild(int32_t index) const {
  if (index < 0 || index >= childCount()) throw support::lang::ArgumentOutOfRangeError("Transform child out of bounds");
  return Ref<Transform>(children_[static_cast<std::size_t>(index)]);
}

Ref<Transform> Transform::Find(std::string_view path) const {
  if (path.empty()) return {};
  const Transform* current = this;
  while (current) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : current->children_) {
      if (child->GetName() == name) {
        next = child;
        break;
      }
    }
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return current ? Ref<Transform>(const_cast<Transform*>(current)) : Ref<Transform>();
}

int32_t Transform::GetSiblingIndex() const {
  if (parent_) return IndexOf(parent_->children_, const_cast<Transform*>(this));
  const auto& scene = owner().scene();
  return scene ? IndexOf(scene->roots_, &owner()) : 0;
}

void Transform::SetSiblingIndex(int32_t index) {
  if (parent_) {
    MoveTo(parent_->children_, this, index);
  } else if (const auto& scene = owner().scene()) {
    MoveTo(scene->roots_, &owner(), index);
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
  const Transform* target = ancestor.Raw();
  if (!target) return false;
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == target) return true;
  }
  return false;
}

void Transform::Detach() {
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  } else if (const auto& scene = owner().scene()) {
    std::erase(scene->roots_, &owner());
  }
}

void Transform::Attach(Transform* parent) {
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
  } else if (const auto& scene = owner().scene()) {
    scene->roots_.push_back(&owner());
  }
}

void Transform::SetParent(const Ref<Transform>& parentRef, bool worldPositionStays) {
  if (!IsAlive()) detail::ThrowMissingObject(this);
  Transform* parent = parentRef.Raw();
  if (parent && !parent->IsAlive()) detail::ThrowMissingObject(parent);
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(Ref<Transform>(this))) {
    Log::Error("Cannot make '" + parent->GetName() + "' the parent of '" + GetName() + "': it is inside its subtree",
               this);
    return;
  }
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();

  SceneObject& object = owner();
  LifeCycle& lifeCycle = LifeCycle::Current();
  LifeCycle::Guard guard(lifeCycle);
  Detach();
  // A subtree belongs to the scene of its root; a new root stays in the scene it was in.
  if (parent && parent->owner().scene() != object.scene()) object.MoveToScene(parent->owner().scene());
  Attach(parent);
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::One();
    localScale_ = {KeepWorldScale(worldScale.x, parentScale.x, localScale_.x),
                   KeepWorldScale(worldScale.y, parentScale.y, localScale_.y),
                   KeepWorldScale(worldScale.z, parentScale.z, localScale_.z)};
  }
  lifeCycle.HierarchyChanged(object, CallbackFailure::Log);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
  localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(position) : position;
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion rotation) {
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetRight(Vector3 direction) {
  if (direction == Vector3::Zero()) return;
  SetRotation(Quaternion::FromToRotation(Vector3::Right(), direction));
}

void Transform::SetUp(Vector3 direction) {
  if (direction == Vector3::Zero()) return;
  SetRotation(Quaternion::FromToRotation(Vector3::Up(), direction));
}

void Transform::SetForward(Vector3 direction) {
  if (direction == Vector3::Zero()) return;
  SetRotation(Quaternion::LookRotation(direction));
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  const Vector3 direction = worldPoint - position();
  if (direction == Vector3::Zero()) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Ref<Transform>& target, Vector3 worldUp) { LookAt(target->position(), worldUp); }

void Transform::Translate(Vector3 translation, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
  const Quaternion turn = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self) {
    localRotation_ = localRotation_ * turn;
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
  const Quaternion turn = Quaternion::AngleAxis(angle, axis);
  if (relativeTo == Space::Self) {
    localRotation_ = localRotation_ * turn;
  } else {
    SetRotation(turn * rotation());
  }
}

}  // namespace engine
