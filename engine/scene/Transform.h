#pragma once
// Place and hierarchy of a scene object: every scene object has exactly one, its first component.
// Children keep their order; a new child goes last. World values are computed from the parent
// chain on every read (no cache), so they are always current. A UI element's transform is the
// subclass RectTransform, which replaces the plain one in place (RectTransform.h).

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform() = default;

  // Hierarchy. A destroyed parent raises NullReferenceError; an empty one means the scene root.
  Ref<Transform> parent() const;
  // Keeps the world position, rotation and scale when worldPositionStays, else the local values.
  // A parent inside this object's own subtree is refused with an engine error.
  void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
  Ref<Transform> root() const;
  int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
  // ArgumentOutOfRangeError outside [0, childCount).
  Ref<Transform> GetChild(int32_t index) const;
  // A child by name, or a path of names separated by '/': case-sensitive, inactive children
  // included; empty when nothing matches.
  Ref<Transform> Find(std::string_view path) const;
  // Index among the siblings (among the scene's roots for a root).
  int32_t GetSiblingIndex() const;
  void SetSiblingIndex(int32_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // True for this transform and for any transform below the given one.
  bool IsChildOf(const Ref<Transform>& ancestor) const;

  // Local values.
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    if (isRect_) LocalPositionMoved();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 euler) { localRotation_ = Quaternion::Euler(euler); }

  // World values.
  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
  // The product of the local scales up the chain (exact without rotated non-uniform parents).
  Vector3 lossyScale() const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

  // Axes in world space. Setting one turns the shortest way from +X, +Y or +Z (a look rotation for
  // forward); a zero vector keeps the rotation.
  Vector3 right() const { return rotation() * Vector3::Right(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }
  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  void SetRight(Vector3 direction);
  void SetUp(Vector3 direction);
  void SetForward(Vector3 direction);
  // Turns forward towards the point; at the transform's own position the rotation stays.
  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::Up());
  void LookAt(const Ref<Transform>& target, Vector3 worldUp = Vector3::Up());

  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  // Euler angles in degrees, applied z, x, y.
  void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);

  Vector3 TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
  Vector3 InverseTransformPoint(Vector3 point) const { return worldToLocalMatrix().MultiplyPoint3x4(point); }
  // Rotation only.
  Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
  Vector3 InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(rotation()) * direction; }
  // Rotation and scale.
  Vector3 TransformVector(Vector3 vector) const { return localToWorldMatrix().MultiplyVector(vector); }
  Vector3 InverseTransformVector(Vector3 vector) const { return worldToLocalMatrix().MultiplyVector(vector); }

 protected:
  // Set by RectTransform, so that a plain transform pays no virtual call for the hooks below.
  bool isRect_ = false;
  // The local position was written through the transform's own operations.
  virtual void LocalPositionMoved() {}
  // The transform moved under another parent; keepLocal when the local values were to be kept.
  virtual void ParentMoved(bool /*keepLocal*/) {}
  // This transform took the place of another on its object (hierarchy and local values taken
  // over); keepOwnValues when it came with values of its own (a copy), not fresh.
  virtual void Adopted(bool /*keepOwnValues*/) {}

 private:
  friend class LifeCycle;
  friend class RectTransform;
  friend class SceneObject;

  SceneObject& owner() const;
  void Detach();
  void Attach(Transform* parent);
  // Detach and attach under parent (empty: a root), following the parent's scene.
  void Move(Transform* parent);
  bool IsInSubtreeOf(const Transform* ancestor) const;
  // No rotation and unit scale: the step to the parent is the position alone (containers, pool parents).
  bool IsPlainOffset() const;
  // True when the transform and all above it are plain offsets (also for none: the scene root).
  static bool IsPlainChain(const Transform* top);
  // A point of this transform's space in world space, one step per ancestor (no matrices).
  Vector3 LocalToWorldPoint(Vector3 point) const;
  // A world point in this transform's space; the general inverse when a step is singular.
  Vector3 WorldToLocalPoint(Vector3 point) const;
  bool TryWorldToLocalPoint(Vector3& point) const;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_ = Vector3::Zero();
  Quaternion localRotation_ = Quaternion::Identity();
  Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
