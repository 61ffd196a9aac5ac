/*
 * Bundles small edits of a transform's position, rotation, scale, visibility and children, plus
 * two calculations: the corners of a camera's view and a path of names. The position setters share
 * one read, change and write-back step. Nothing is kept between calls; the results live in the
 * transforms and their scene objects.
 */
#include "framework/tool/TransformExtensiion.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "framework/tool/SceneObjectExtension.h"

using engine::Vector3;

namespace {
// Works on a copy and writes the whole vector back, so axes the edit does not touch keep their
// values: (1, 2, 3) with x 7 and y 8 becomes (7, 8, 3).
template <class Edit>
void EditLocalPosition(const TransformExtensiion::TransformRef& transform, Edit edit) {
  Vector3 position = transform->localPosition();
  edit(position);
  transform->SetLocalPosition(position);
}
}  // namespace

void TransformExtensiion::SetLocalPosx(const TransformRef& t, float x) {
  EditLocalPosition(t, [&](Vector3& p) { p.x = x; });
}
void TransformExtensiion::SetLocalPosY(const TransformRef& t, float y) {
  EditLocalPosition(t, [&](Vector3& p) { p.y = y; });
}
void TransformExtensiion::SetLocalPosZ(const TransformRef& t, float z) {
  EditLocalPosition(t, [&](Vector3& p) { p.z = z; });
}
void TransformExtensiion::SetLocalPosXY(const TransformRef& t, float x, float y) {
  EditLocalPosition(t, [&](Vector3& p) { p.x = x, p.y = y; });
}
void TransformExtensiion::SetLocalPosXZ(const TransformRef& t, float x, float z) {
  EditLocalPosition(t, [&](Vector3& p) { p.x = x, p.z = z; });
}
void TransformExtensiion::SetLocalPosYZ(const TransformRef& t, float y, float z) {
  EditLocalPosition(t, [&](Vector3& p) { p.y = y, p.z = z; });
}

void TransformExtensiion::IdentityLocalPosRos(const TransformRef& t) {
  t->SetLocalPosition(Vector3::Zero());
  t->SetLocalRotation(engine::Quaternion::Identity());
}
void TransformExtensiion::IdentityLocalRos(const TransformRef& t) { t->SetLocalRotation(engine::Quaternion::Identity()); }
void TransformExtensiion::IdentityWorldPosRos(const TransformRef& t) {
  // The position is reset relative to the parent; only the rotation below is set in world space.
  t->SetLocalPosition(Vector3::Zero());
  t->SetRotation(engine::Quaternion::Identity());
}
// Unlike the local form, this cancels the rotation inherited from the parents.
void TransformExtensiion::IdentityWorldRos(const TransformRef& t) { t->SetRotation(engine::Quaternion::Identity()); }
void TransformExtensiion::IdentityScal(const TransformRef& t) { t->SetLocalScale(Vector3::One()); }

void TransformExtensiion::Show(const TransformRef& t) {
  auto& object = t->sceneObject();
  if (!object->activeSelf()) object->SetActive(true);
}
void TransformExtensiion::Hide(const TransformRef& t) {
  auto& object = t->sceneObject();
  if (object->activeSelf()) object->SetActive(false);
}

void TransformExtensiion::AddChild(const TransformRef& t, const TransformRef& child) {
  engine::Transform& parent = *t;  // a missing parent raises; it never means the root here
  child->SetParent(TransformRef(&parent), true);
}

std::array<Vector3, 4> TransformExtensiion::GetCameraFovPositionByDistance(const engine::Ref<engine::Camera>& camera,
                                                                           float distance) {
  // Half the field of view, from degrees to radians. As h is applied along the up axis, the angle
  // is taken as the vertical one: 60 degrees at distance 10 gives h of about 5.77, and w of about
  // 10.26 at aspect 16:9.
  const float halfFov = camera->fieldOfView * 0.5f * 0.017453292f;
  const float h = std::tan(halfFov) * distance;
  const float w = h * camera->aspect();
  const auto& transform = camera->transform();
  const Vector3 p = transform->position();
  const Vector3 r = transform->right();
  const Vector3 u = transform->up();
  const Vector3 f = transform->forward();
  // Every corner is the view's centre, p + f * distance, moved by w sideways and h up or down;
  // callers rely on the order.
  return {p - r * w + u * h + f * distance, p + r * w + u * h + f * distance, p - r * w - u * h + f * distance,
          p + r * w - u * h + f * distance};
}

std::optional<std::string> TransformExtensiion::GetPath(const TransformRef& transform, const TransformRef& parent) {
  if (!transform) {
    engine::Log::Error("对象为空");
    return std::nullopt;
  }
  std::string path = transform->GetName();
  TransformRef current = transform;
  // Climbs until it meets parent, whose name is left out: for Root/A/B and parent Root the result
  // is "A/B". If parent is not above the transform, the climb ends at the root and the path holds
  // every name.
  for (TransformRef up = current->parent(); up && up != parent; up = current->parent()) {
    path = up->GetName() + "/" + path;
    current = up;
  }
  return path;
}

void TransformExtensiion::HideChild(const TransformRef& t, int startHideNum) {
  // A start past the last child hides nothing.
  for (int i = startHideNum < 0 ? 0 : startHideNum; i < t->childCount(); ++i)
    SceneObjectExtension::Hide(t->GetChild(i)->sceneObject());
}
