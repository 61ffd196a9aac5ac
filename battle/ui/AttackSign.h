#pragma once
// A world marker that follows an enemy, m_FollowZPos along world Z, until the enemy dies or goes
// away; it then goes back under the instance pool's parent.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Vostrelin {

class AttackSign : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> m_followenemy;
  float m_FollowZPos = -5;

  void SetFollowTs(const engine::Ref<engine::Transform>& enemy);
  void OnEnemyDeah(float curhp);

 protected:
  void Update() override;

 private:
  void Release();
};

}  // namespace Vostrelin
