/*
 * Each handler passes its argument unchanged to the event of the same kind, within the engine's
 * own message call. An event without listeners is skipped, so subscribing to just some of them is
 * enough.
 */
#include "battle/world/ColliderCallBackTool.h"

void ColliderCallBackTool::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
  if (!m_TriggerEnterCallBack.Empty()) m_TriggerEnterCallBack(other);
}

void ColliderCallBackTool::OnTriggerExit(const engine::Ref<engine::Collider>& other) {
  if (!m_TriggerExitCallBack.Empty()) m_TriggerExitCallBack(other);
}

void ColliderCallBackTool::OnCollisionEnter(const engine::Collision& collision) {
  if (!m_CollisionEnterCallBack.Empty()) m_CollisionEnterCallBack(collision);
}

void ColliderCallBackTool::OnCollisionExit(const engine::Collision& collision) {
  if (!m_CollisionExitCallBack.Empty()) m_CollisionExitCallBack(collision);
}
