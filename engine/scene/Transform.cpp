/*
 * Keeps the transform tree in order and converts between local and world space. A child stands in
 * its parent's list and a root in its scene's, and Detach and Attach move it between them as a
 * pair. World reads climb the parent chain, while world writes first bring the value into the
 * parent's space. SetParent joins both halves: it reads world values, moves the object, writes the
 * values back against the new parent and then reports the hierarchy change.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

// The index counts positions after the item has been taken out: moving A to 1 in [A, B, C] gives
// [B, A, C]. Out-of-range values go to the nearest end, and an item that is not listed changes
// nothing.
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

// Maps a point of the parent space into the local space of one position-rotation-scale step: the
// step's 3x3 part is inverted by its adjugate, with no 4x4 product or inverse. False when the step
// is singular (the caller then takes the general form, whose zero matrix is the defined answer).
bool InverseStepPoint(Vector3 position, Quaternion q, Vector3 scale, Vector3& point) {
  // The scale divides the result at the end, so a zero on any axis has no inverse.
  if (scale.x == 0 || scale.y == 0 || scale.z == 0) return false;
  // The rotation matrix exactly as the forward step builds it (also for a quaternion off unit length).
  const float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
  const float xx = q.x * x, yy = q.y * y, zz = q.z * z;
  const float xy = q.x * y, xz = q.x * z, yz = q.y * z;
  const float wx = q.w * x, wy = q.w * y, wz = q.w * z;
  const float r00 = 1.0f - (yy + zz), r01 = xy - wz, r02 = xz + wy;
  const float r10 = xy + wz, r11 = 1.0f - (xx + zz), r12 = yz - wx;
  const float r20 = xz - wy, r21 = yz + wx, r22 = 1.0f - (xx + yy);
  // The cofactors are already transposed, so each row c0, c1, c2 times the offset, divided by det,
  // gives one axis of the inverse.
  const float c00 = r11 * r22 - r12 * r21, c01 = r02 * r21 - r01 * r22, c02 = r01 * r12 - r02 * r11;
  const float c10 = r12 * r20 - r10 * r22, c11 = r00 * r22 - r02 * r20, c12 = r02 * r10 - r00 * r12;
  const float c20 = r10 * r21 - r11 * r20, c21 = r01 * r20 - r00 * r21, c22 = r00 * r11 - r01 * r10;
  const float det = r00 * c00 + r01 * c10 + r02 * c20;
  // The finite test also catches NaN or infinity from the quaternion. The point is still unwritten
  // here.
  if (det == 0 || !std::isfinite(det)) return false;
  // Undoes the forward step in reverse order: position, rotation, then scale. Without rotation,
  // position 10 and scale 2 on an axis take 16 to (16 - 10) / 2 = 3.
  const Vector3 d = point - position;
  point = {(c00 * d.x + c01 * d.y + c02 * d.z) / (det * scale.x), (c10 * d.x + c11 * d.y + c12 * d.z) / (det * scale.y),
           (c20 * d.x + c21 * d.y + c22 * d.z) / (det * scale.z)};
  return true;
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

// Each name takes the first matching child and the search never backs up: if two children are
// called A and only the second holds B, "A/B" finds nothing. A trailing '/' looks for a child with
// an empty name.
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

// A root without a scene reports 0.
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

// MoveTo clamps the huge index to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const { return IsInSubtreeOf(ancestor.Raw()); }

// The walk starts at this transform, so it counts as inside its own subtree.
bool Transform::IsInSubtreeOf(const Transform* ancestor) const {
  if (!ancestor) return false;
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

// Leaves the transform in no list and without a parent, so Attach has to follow if it is to stay
// in the tree.
void Transform::Detach() {
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  } else if (const auto& scene = owner().scene()) {
    std::erase(scene->roots_, &owner());
  }
}

// Expects a detached transform: the root branch does not clear parent_, it relies on Detach having
// done so.
void Transform::Attach(Transform* parent) {
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
  } else if (const auto& scene = owner().scene()) {
    scene->roots_.push_back(&owner());
  }
}

void Transform::Move(Transform* parent) {
  SceneObject& object = owner();
  // Must come before the scene changes, because a root is erased from the list of the scene its
  // owner names at that moment.
  Detach();
  // A subtree belongs to the scene of its root; a new root stays in the scene it was in.
  if (parent && parent->owner().scene() != object.scene()) object.MoveToScene(parent->owner().scene());
  Attach(parent);
}

void Transform::SetParent(const Ref<Transform>& parentRef, bool worldPositionStays) {
  if (!IsAlive()) detail::ThrowMissingObject(this);
  Transform* parent = parentRef.Raw();
  if (parent && !parent->IsAlive()) detail::ThrowMissingObject(parent);
  // Returning here also keeps the sibling place, which a detach and attach would move to the end.
  if (parent == parent_) return;
  // This covers the transform itself as well. Such a link would close a loop, and the walks up the
  // parent chain would never end.
  if (parent && parent->IsInSubtreeOf(this)) {
    Log::Error("Cannot make '" + parent->GetName() + "' the parent of '" + GetName() + "': it is inside its subtree",
               this);
    return;
  }
  SceneObject& object = owner();
  LifeCycle& lifeCycle = LifeCycle::Current();
  LifeCycle::Guard guard(lifeCycle);
  if (worldPositionStays && IsPlainChain(parent_) && IsPlainChain(parent)) {
    // Neither chain turns or scales: the world rotation and scale are the local ones and stay so.
    const Vector3 worldPosition = position();
    Move(parent);
    // Written after the move, since the conversion uses the parent held at that time.
    SetPosition(worldPosition);
  } else if (worldPositionStays) {
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    // All three world values have to be read before the move, while the old chain is still in
    // place.
    const Vector3 worldScale = lossyScale();
    Move(parent);
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // Dividing by the new parent's world scale gives the local one: world 2 under a parent of 4
    // becomes 0.5. With rotated, unevenly scaled parents this is approximate, as lossyScale itself
    // is.
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::One();
    localScale_ = {KeepWorldScale(worldScale.x, parentScale.x, localScale_.x),
                   KeepWorldScale(worldScale.y, parentScale.y, localScale_.y),
                   KeepWorldScale(worldScale.z, parentScale.z, localScale_.z)};
  } else {
    Move(parent);
  }
  // The hook runs once the new parent and local values are set, so a rect sees the final state.
  if (isRect_) ParentMoved(!worldPositionStays);
  // Comes last, because whether the object is active can depend on its new ancestors.
  lifeCycle.HierarchyChanged(object, CallbackFailure::Log);
}

// The parent's matrix stands on the left, so a point goes through the local step first and the
// root's last.
Matrix4x4 Transform::localToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const { return parent_ ? parent_->LocalToWorldPoint(localPosition_) : localPosition_; }

// The comparison is exact. A rotation with w = -1 turns nothing either but fails the test, which
// only costs the longer calculation.
bool Transform::IsPlainOffset() const {
  return localRotation_.x == 0 && localRotation_.y == 0 && localRotation_.z == 0 && localRotation_.w == 1 &&
         localScale_.x == 1 && localScale_.y == 1 && localScale_.z == 1;
}

bool Transform::IsPlainChain(const Transform* top) {
  for (; top; top = top->parent_) {
    if (!top->IsPlainOffset()) return false;
  }
  return true;
}

// Scale comes first, then rotation, then position: point 3 with scale 2 at position 1 gives 7 on
// that axis, and a plain parent at 10 makes it 17.
Vector3 Transform::LocalToWorldPoint(Vector3 point) const {
  const Vector3 inParent =
      IsPlainOffset() ? localPosition_ + point : localPosition_ + localRotation_ * Vector3::Scale(localScale_, point);
  return parent_ ? parent_->LocalToWorldPoint(inParent) : inParent;
}

// The recursion runs the root's step first, since each step expects a point in its parent's space.
// On false, the point may already be converted part of the way.
bool Transform::TryWorldToLocalPoint(Vector3& point) const {
  if (parent_ && !parent_->TryWorldToLocalPoint(point)) return false;
  if (IsPlainOffset()) {
    point = point - localPosition_;
    return true;
  }
  return InverseStepPoint(localPosition_, localRotation_, localScale_, point);
}

Vector3 Transform::WorldToLocalPoint(Vector3 point) const {
  // Works on a copy so that the matrix fallback starts from the untouched world point.
  Vector3 local = point;
  return TryWorldToLocalPoint(local) ? local : worldToLocalMatrix().MultiplyPoint3x4(point);
}

void Transform::SetPosition(Vector3 position) {
  localPosition_ = parent_ ? parent_->WorldToLocalPoint(position) : position;
  if (isRect_) LocalPositionMoved();
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// The new rotation is built from the world axis and not from the current one, so any earlier roll
// about the direction is lost.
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

// A Self translation is turned but not scaled, so with a unit rotation (0, 0, 1) moves one world
// unit even on an object scaled by 5.
void Transform::Translate(Vector3 translation, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
  const Quaternion turn = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes and needs no parent; the world
    // case multiplies the world rotation on the left.
    localRotation_ = localRotation_ * turn;
  } else {
    SetRotation(turn * rotation());
  }
}

// Combines the turn as the Euler overload does, with the angle about a single axis, read in the
// object's or the world's space.
void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
  const Quaternion turn = Quaternion::AngleAxis(angle, axis);
  if (relativeTo == Space::Self) {
    localRotation_ = localRotation_ * turn;
  } else {
    SetRotation(turn * rotation());
  }
}

}  // namespace engine
