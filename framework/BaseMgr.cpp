/*
 * Waking controllers publish their environment in a static, and Start or a later OnMgrStart reads
 * it to choose the hook, so a controller must wake before the managers that depend on it start.
 */
#include "framework/BaseMgr.h"

#include "framework/MyDebuger.h"

namespace BrimelFrame {

void BaseMgr::Awake() {
  if (m_IsEnviormentCtr) {
    s_shareEnviorment = m_Enviorment;
    MyDebuger::Log("Awake==========" + EnviormnetName(m_Enviorment));
    ++count;
  }
  if (count > 1) MyDebuger::LogError("EnviormentCtr Not Only one " + sceneObject().GetName());
}

void BaseMgr::Start() { OnMgrStart(); }

void BaseMgr::OnMgrStart() {
  switch (s_shareEnviorment) {
    case Enviormnet::Developing: RunInDevloping(); break;
    case Enviormnet::Test: RunInTest(); break;
    case Enviormnet::Product: RunInProduct(); break;
    default: MyDebuger::LogError("未找到游戏运行环境"); break;
  }
}

}  // namespace BrimelFrame
