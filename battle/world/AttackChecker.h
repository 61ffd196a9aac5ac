#pragma once
// The hit finder of an attack; its check type says which check runs. By trigger contact: each
// physics step a collider stays in the own trigger, one of the accepted layers and tags inside the
// cone about the (turned) facing is reported. By a fan of rays or an oriented box: every third frame. The rules receive the hits
// through the callback.
//
// Accepted, normal: layer 11, 12 or 24 with tag "Enemy" or "EnemyParBody", or tag "EnemyTool" on any
// layer; versus player: layer 22 or 23 with tag "PVPPlayer". The rays test tags only (their mask
// does the layers); the box takes the overlapped collider of least world z below 1000, without tags.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/ObjectMessages.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Behaviour.h"

class AttackChecker : public engine::Behaviour, public engine::TriggerMessages {
 public:
  static constexpr const char* kTypeName = "AttackChecker";
  static constexpr int32_t kCheckFrames = 3;
  static constexpr float kBoxMaxZ = 1000;

  enum class ChcekType : int32_t { Collider = 0, Ray = 1, OverLapBox = 2 };
  enum class ColliderType : int32_t { Sphere = 0, Capsule = 1 };
  using AttackCheck = std::function<void(const engine::Ref<engine::Collider>&)>;

  // The layer masks of the two modes.
  static int32_t NormalLayers();
  static int32_t PVPLayers();

  bool m_IsPVPAttackChecker = false;
  ChcekType m_CheckType = ChcekType::Collider;
  float m_ColliderCheckAngle = 180;
  int32_t m_checklayer = 0;
  int32_t m_RayCount = 5;
  int32_t m_RayLength = 70;
  float m_RayMaxAngle = 30;
  float OverLapLength = 0;
  float OverLapWidth = 2;
  float OverLapHeigh = 1;
  float m_CheckRotateAngle = 0;
  int32_t m_raycheckInternal = kCheckFrames;
  engine::RaycastHit m_rayinfo;
  engine::Vector3 m_size{1, 1, 70};

  // Sets the callback and the mode's layer mask.
  void SetAttackCheck(AttackCheck attackcheck, bool ispvpchecker = false);
  // Sets the ray count, the half-width unless maxangle is exactly -1, and forgets the cached fan.
  void SetRayCastInfo(int32_t count, float maxangle = -1);
  // Shapes the own collider; a type this knows nothing of, or a collider of another type, is logged
  // and changes nothing.
  void SetColliderInfo(ColliderType colliderType, engine::Vector3 center, float radiu, float height = 0,
                       int32_t direction = 0);

  // The fan's world directions (without the rotate angle) as they were when first asked for, kept
  // until SetRayCastInfo. One ray points straight ahead; no rays give an empty list.
  const std::vector<engine::Vector3>& CheckDirList();
  // The own collider, found on first use.
  engine::Ref<engine::Collider> MCollider();

  // The fan's angles in degrees, left to right, without the rotate angle.
  static std::vector<float> FanAngles(int32_t count, float maxAngle);

 protected:
  void Update() override;
  void OnTriggerStay(const engine::Ref<engine::Collider>& other) override;

 private:
  bool Accepted(const engine::SceneObject& other, bool testLayer) const;
  engine::Vector3 TurnedForward(float angle) const;
  void RayCheck();
  void BoxCheck();

  std::vector<engine::Vector3> m_checkDirList;
  engine::Ref<engine::Collider> m_checkCollider;
  AttackCheck m_attackCheck;
};
