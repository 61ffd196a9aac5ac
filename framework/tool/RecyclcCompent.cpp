/*
 * Counts down the time set on enable, then hides the object and releases it.
 */
#include "framework/tool/RecyclcCompent.h"

#include "engine/core/Time.h"
#include "framework/ReleaseHook.h"
#include "framework/tool/SceneObjectExtension.h"

namespace BrimelFrame::Tool {

void RecyclcCompent::Update() {
  // Zero or below means idle: after running out, further calls do nothing until OnEnable reloads
  // the timer.
  if (!(m_recycletimer > 0)) return;
  m_recycletimer -= engine::Time::deltaTime();
  if (m_recycletimer <= 0 && sceneObject()->activeInHierarchy()) {
    const engine::Ref<engine::SceneObject> object = sceneObject();
    SceneObjectExtension::Hide(object);
    ReleaseHook::ReleaseObject(object, -1, false, true);
  }
}

}  // namespace BrimelFrame::Tool
