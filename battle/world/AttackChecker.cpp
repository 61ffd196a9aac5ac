/*
 * Finds the targets of an attack and reports them through one callback. SetAttackCheck stores that
 * callback and chooses the mode and its layer mask. OnTriggerStay then serves the contact check,
 * while Update counts frames and starts the ray or box check. Contacts and rays are filtered by
 * Accepted; the box relies on its mask alone.
 */
#include "battle/world/AttackChecker.h"

#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/MyDebuger.h"
#include "framework/tool/MathTool.h"

namespace {

bool HasEnemyTag(const engine::SceneObject& object) {
  return object.CompareTag("Enemy") || object.CompareTag("EnemyParBody");
}

}  // namespace

int32_t AttackChecker::NormalLayers() { return engine::LayerMask::Of({11, 12, 24}); }

int32_t AttackChecker::PVPLayers() { return engine::LayerMask::Of({22, 23}); }

void AttackChecker::SetAttackCheck(AttackCheck attackcheck, bool ispvpchecker) {
  m_attackCheck = std::move(attackcheck);
  m_IsPVPAttackChecker = ispvpchecker;
  // The ray and box queries use this mask, which starts at 0 and so matches no layer before a mode
  // is chosen.
  m_checklayer = ispvpchecker ? PVPLayers() : NormalLayers();
}

void AttackChecker::SetRayCastInfo(int32_t count, float maxangle) {
  m_RayCount = count;
  if (maxangle != -1) m_RayMaxAngle = maxangle;
  // Count and width both shape the fan, so directions built from the old values no longer hold.
  m_checkDirList.clear();
}

void AttackChecker::SetColliderInfo(ColliderType colliderType, engine::Vector3 center, float radiu, float height,
                                    int32_t direction) {
  if (colliderType == ColliderType::Capsule) {
    // The cast gives null for a missing collider as well as for another shape, so both cases leave
    // before any field is changed.
    engine::Ref<engine::CapsuleCollider> capsule = MCollider().Cast<engine::CapsuleCollider>();
    if (!capsule) {
      MyDebuger::LogError("SetColliderInfo no CapsuleCollider on " + GetName());
      return;
    }
    capsule->center = center;
    capsule->radius = radiu;
    capsule->height = height;
    capsule->direction = direction;
  } else if (colliderType == ColliderType::Sphere) {
    engine::Ref<engine::SphereCollider> sphere = MCollider().Cast<engine::SphereCollider>();
    if (!sphere) {
      MyDebuger::LogError("SetColliderInfo no SphereCollider on " + GetName());
      return;
    }
    sphere->center = center;
    sphere->radius = radiu;
  } else {
    MyDebuger::LogError("SetColliderInfo not found " + std::to_string(static_cast<int32_t>(colliderType)));
  }
}

std::vector<float> AttackChecker::FanAngles(int32_t count, float maxAngle) {
  std::vector<float> angles;
  // One ray has no spread to share out: it points ahead.
  if (count == 1) angles.push_back(0);
  for (int32_t i = 0; count > 1 && i < count; ++i) {
    // Spreads the rays evenly from -maxAngle to maxAngle: 5 rays and 30 give -30, -15, 0, 15 and
    // 30. The divisor would be 0 for a single ray, hence its own case above.
    angles.push_back(2 * maxAngle * static_cast<float>(i) / static_cast<float>(count - 1) - maxAngle);
  }
  return angles;
}

const std::vector<engine::Vector3>& AttackChecker::CheckDirList() {
  // An empty list means not built yet. Later turns of the object do not alter the stored
  // directions, whereas RayCheck computes its own on every check.
  if (m_checkDirList.empty() && m_RayCount > 0) {
    for (float angle : FanAngles(m_RayCount, m_RayMaxAngle)) m_checkDirList.push_back(TurnedForward(angle));
  }
  return m_checkDirList;
}

engine::Ref<engine::Collider> AttackChecker::MCollider() {
  // A failed search is not remembered, so a collider added later is still found.
  if (!m_checkCollider) m_checkCollider = GetComponent<engine::Collider>();
  return m_checkCollider;
}

engine::Vector3 AttackChecker::TurnedForward(float angle) const {
  // The turn is about the world's vertical, not the object's own up axis.
  return engine::Quaternion::AngleAxis(angle, engine::Vector3::Up()) * transform()->forward();
}

bool AttackChecker::Accepted(const engine::SceneObject& other, bool testLayer) const {
  const int32_t layer = other.layer();
  if (m_IsPVPAttackChecker) {
    return (!testLayer || layer == 22 || layer == 23) && other.CompareTag("PVPPlayer");
  }
  // For hits whose layer the query mask has already settled, only the tags are left to compare.
  if (!testLayer) return HasEnemyTag(other) || other.CompareTag("EnemyTool");
  return ((layer == 11 || layer == 12 || layer == 24) && HasEnemyTag(other)) || other.CompareTag("EnemyTool");
}

void AttackChecker::OnTriggerStay(const engine::Ref<engine::Collider>& other) {
  if (m_CheckType != ChcekType::Collider) return;
  const engine::Collider* live = other.Get();
  if (!live || !live->sceneObject() || !Accepted(*live->sceneObject(), true)) return;
  const engine::Vector3 toOther = live->transform()->position() - transform()->position();
  const engine::Vector3 facing = engine::Quaternion::AngleAxis(m_CheckRotateAngle, engine::Vector3::Up()) *
                                 transform()->forward().Normalized();
  // The setting is the full opening of the cone, so half of it is compared: 180 accepts up to 90
  // degrees off the facing. The angle is measured in space, so a height difference counts too.
  if (engine::Vector3::Angle(facing, toOther) > m_ColliderCheckAngle / 2) return;
  // The call goes through a copy, so a callback may set a new one through SetAttackCheck while it
  // runs.
  if (const AttackCheck check = m_attackCheck) check(other);
}

void AttackChecker::Update() {
  // A counter of 0 or less switches the ray and box checks off. From 3 it falls to 2, then 1, and
  // the third frame checks.
  if (m_raycheckInternal <= 0) return;
  if (--m_raycheckInternal > 0) return;
  // Refilled before the checks run, so a value that a callback writes to the counter is kept.
  m_raycheckInternal = kCheckFrames;
  if (m_CheckType == ChcekType::Ray) RayCheck();
  if (m_CheckType == ChcekType::OverLapBox) BoxCheck();
}

void AttackChecker::RayCheck() {
  const engine::Vector3 origin = transform()->position();
  // The first accepted hit in angle order ends the check, so at most one target is reported, not
  // necessarily the closest. A hit with an unsuitable tag uses up its own ray, and the next angle
  // is tried.
  for (float angle : FanAngles(m_RayCount, m_RayMaxAngle)) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, TurnedForward(angle + m_CheckRotateAngle), hit,
                                  static_cast<float>(m_RayLength), m_checklayer)) {
      continue;
    }
    const engine::SceneObject* object = hit.collider->sceneObject().Get();
    if (!object || !Accepted(*object, false)) continue;
    m_rayinfo = hit;
    if (const AttackCheck check = m_attackCheck) check(hit.collider);
    return;
  }
}

void AttackChecker::BoxCheck() {
  // These are half extents. With the centre moved forward by OverLapLength, the box begins at the
  // object: a length of 10 reaches from 0 to 20 ahead.
  const engine::Vector3 half{OverLapWidth, OverLapHeigh, OverLapLength};
  m_size = half;
  const engine::Vector3 forward = transform()->forward();
  const engine::Vector3 center = transform()->position() + forward * OverLapLength;
  const engine::Quaternion orientation = BrimelFrame::Tool::MathTool::CalQuaternion(forward);
  engine::Ref<engine::Collider> nearest;
  float nearestZ = kBoxMaxZ;
  for (const engine::Ref<engine::Collider>& found : engine::Physics::OverlapBox(center, m_size, orientation, m_checklayer)) {
    const float z = found->transform()->position().z;
    // The strict comparison keeps the first found among equals.
    if (z < nearestZ) {
      nearestZ = z;
      nearest = found;
    }
  }
  if (!nearest) return;
  if (const AttackCheck check = m_attackCheck) check(nearest);
}
