/*
 * Starts the mask's countdown and runs it down each frame until the panel switches itself off.
 */
#include "ui/MaskRaycastImg.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "framework/MyDebuger.h"
#include "support/lang/ToText.h"

namespace BrimelFrame::UI {
namespace {

const engine::RecordRegistration<MaskRaycastImg> registration(MaskRaycastImg::kTypeName, [](auto& r) {
  r.Field("m_lifeTime", &MaskRaycastImg::m_lifeTime);
});

}  // namespace

void MaskRaycastImg::Show(float showtime) {
  // Stored even when it is not above 0, so a panel already showing goes off at its next Update.
  m_lifeTime = showtime;
  if (showtime > 0) {
    sceneObject()->SetActive(true);
  } else {
    MyDebuger::Log("设置显示时间错误 " + support::lang::ToText(showtime));
  }
}

void MaskRaycastImg::Update() {
  transform()->SetAsLastSibling();
  m_lifeTime -= engine::Time::deltaTime();
  // With 0.5 seconds and frames of 0.2, the life goes 0.3, 0.1, -0.1, so the third frame hides it.
  if (m_lifeTime <= 0) sceneObject()->SetActive(false);
}

}  // namespace BrimelFrame::UI
