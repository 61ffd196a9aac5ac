#include "battle/ui/AttackSign.h"

#include "assets/abframe/ObjectManager.h"
#include "framework/tool/SceneObjectExtension.h"

namespace Vostrelin {

void AttackSign::SetFollowTs(const engine::Ref<engine::Transform>& enemy) {
  SceneObjectExtension::Show(sceneObject());
  m_followenemy = enemy;
}

void AttackSign::Update() {
  if (!m_followenemy) {
    Release();
    return;
  }
  transform()->SetPosition(m_followenemy->position() + engine::Vector3(0, 0, m_FollowZPos));
}

void AttackSign::OnEnemyDeah(float curhp) {
  if (curhp <= 0) Release();
}

void AttackSign::Release() {
  // Once hidden it is back in the pool; a second death report must not hand it back again.
  if (!sceneObject()->activeSelf()) return;
  SceneObjectExtension::Hide(sceneObject());
  BrimelFrame::ABFrame::ObjectManager::Instance()->ReleaseObject(sceneObject(), -1, false, true);
}

}  // namespace Vostrelin
